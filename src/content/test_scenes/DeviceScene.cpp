/*
 * Shows whether the shared values mark the device as old, and adds a round button that carries the
 * restart trigger. The status text and the sparkles' effect draw on the same flag, so the two
 * agree when the scene opens.
 */
#include "content/test_scenes/DeviceScene.h"

#include "content/Authored.h"
#include "content/framework/SharedValues.h"
#include "content/test_scenes/Scenery.h"
#include "engine/canvas/text/Emoji.h"
#include "framework/device/AspectRatioUtilityTrigger.h"
#include "framework/device/OldDeviceDetection.h"

namespace Zelmor {
namespace {

void AddDecoration(Kit::Parent screen) {
    const Ref<Image> sparkles = Kit::AddIcon(screen, "Sparkles", EmojiSprite("✨"), Anchor::Top(560).Sized(360));
    // Hands over the flag object itself, not its present value.
    sparkles->Owner().AddComponent<SpecialEffect>()->isOldDevice = Authored<SharedValues>().isOldDevice;
}

void AddRestartHold(Kit::Parent screen) {
    const Kit::ButtonParts hold =
        Kit::AddRoundButton(screen, "Restart", {.anchor = Anchor::Top(1020).Sized(240), .icon = EmojiSprite("⏱️")});
    hold.object->AddComponent<AspectRatioUtilityTrigger>();
    Kit::AddLabel(screen, "Hint", {"Hold for five seconds to start again", Anchor::Top(1220)});
}

}  // namespace

void BuildDeviceScene() {
    Scenery::ButtonBoard board("DEVICE");
    // Read once while the scene is built, so a later change of the flag leaves the text as it is.
    const bool isOld = Authored<SharedValues>().isOldDevice->value;
    board.status->SetText(isOld ? "An old device: no sparkles" : "A new device, with sparkles");
    AddDecoration(board.screen);
    AddRestartHold(board.screen);
    board.CoverInterface();
}

}  // namespace Zelmor
