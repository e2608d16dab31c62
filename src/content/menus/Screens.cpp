/*
 * Holds the building blocks that the menu screens share: canvases on the interface camera, slots
 * for the side buttons, panel bodies and claim buttons. AddScreen is the base, and
 * AddStartScreenLayer adds the listeners that show and hide it.
 */
#include "content/menus/Screens.h"

#include "content/Authored.h"
#include "content/Listen.h"
#include "content/framework/FlowChannels.h"
#include "content/framework/SharedValues.h"
#include "engine/render/Camera.h"

namespace Zelmor {
namespace {

// `side` is 0 for left and 1 for right, and Lerp turns the inset round to match, so both columns
// keep the same margin. Buttons of 160 at a pitch of 220 leave gaps of 60; index 2 sits 440 below
// the first.
Anchor ColumnSlot(float side, int index) {
    constexpr float kSize = 160;
    constexpr float kPitch = 220;
    const float inset = Theme::kMargin + kSize / 2;
    return Anchor::At(side, 0.7F).Moved(Lerp(inset, -inset, side), -kPitch * static_cast<float>(index)).Sized(kSize);
}

}  // namespace

Ref<Canvas> AddScreen(Kit::Parent parent, std::string name, int sortingOrder) {
    // The camera is read once, here, so it must be set before the screens are built; without one
    // the canvas gets a null camera.
    const Ref<SceneObject> camera = Authored<SharedValues>().uiCamera->value;
    return Kit::AddCanvas(parent, std::move(name), {camera ? camera->GetComponent<Camera>() : nullptr, sortingOrder});
}

Ref<SceneObject> AddStartScreenLayer(Kit::Parent parent, std::string name) {
    const auto& channels = Authored<FlowChannels>();
    const Ref<Canvas> canvas = AddScreen(parent, std::move(name), ScreenOrder::kStartScreen);
    // Switches the canvas and not its object, so the listeners on that object go on working while
    // it is hidden.
    Listen(canvas->Owner(), channels.onGameManagerStarted).Add(canvas, &Canvas::SetEnabled, true);
    Listen(canvas->Owner(), channels.startClicked).Add(canvas, &Canvas::SetEnabled, false);
    return canvas->Owner();
}

Anchor LeftColumnSlot(int index) {
    return ColumnSlot(0, index);
}

Anchor RightColumnSlot(int index) {
    return ColumnSlot(1, index);
}

Ref<SceneObject> AddPanelBody(UIPanelContainer& panel) {
    panel.gameObject = panel.Owner();
    panel.canvasGroup = Kit::AddGroup(panel.gameObject, "Body");
    panel.canvas = Kit::NestCanvas(panel.canvasGroup->Owner());
    return panel.canvasGroup->Owner();
}

ClaimButtonParts AddClaimButton(Kit::Parent parent, const std::string& name, std::string label, const Anchor& anchor) {
    const Ref<CanvasGroup> holder = Kit::AddGroup(parent, name + " Holder", anchor.OrSized(560, 160));
    holder->Owner().SetLocalScale(UIButtonClaim::kShownScale);
    const auto shrunk = Kit::AddNode(holder->Owner(), "Shrunk");
    // Cancels the holder's scale, so the button has its normal size when the holder is at
    // kShownScale. If that were 1.25, this would be 0.8, and 1.25 * 0.8 = 1.
    shrunk->SetLocalScale(1 / UIButtonClaim::kShownScale);

    ClaimButtonParts parts{Kit::AddVideoButton(shrunk, name, std::move(label), Anchor::Fill())};
    parts.claim = holder->Owner().AddComponent<UIButtonClaim>();
    parts.claim->canvasGroup = holder;
    parts.claim->imageOutline = parts.outline;
    parts.claim->imageMain = parts.face;
    parts.claim->text = parts.label;
    return parts;
}

}  // namespace Zelmor
