/*
 * Builds three separate pieces of interface: a player that shows a photo in a frame, a photo taker
 * with a zoom slider, and a panel that presents the next and a later feature. Each function adds
 * its component to a new node and fills in the parts it needs. They share no state, so they can be
 * called in any order.
 */
#include "content/menus/PhotoPanels.h"

#include "content/kit/Buttons.h"
#include "content/kit/Inputs.h"
#include "content/kit/KitArt.h"
#include "content/kit/Panels.h"
#include "engine/canvas/Image.h"
#include "engine/render/Texture.h"
#include "ui/photo/CanvasPhotoPlayer.h"
#include "ui/photo/UILevelFeaturePreviewPanel.h"

namespace Zelmor {

Ref<CanvasPhotoPlayer> AddPhotoPlayer(Kit::Parent parent, const Anchor& anchor, std::vector<Ref<Renderer>> hidden) {
    const auto object = Kit::AddNode(parent, "Photo Player", anchor);
    auto player = object->AddComponent<CanvasPhotoPlayer>();
    player->_renderersToHide = std::move(hidden);
    // The field holds the object of the white frame. The photo is inset by 16, which leaves the
    // frame visible as a border.
    player->canvas = Kit::AddImage(object, "Frame", Kit::Shapes().rounded, kWhite)->Owner();
    player->imagePhoto = Kit::AddImage(player->canvas, "Photo", nullptr, kWhite, Anchor::Fill(16));
    // Only the frame is switched off. The player's own object stays on, so its component remains
    // active while no photo shows.
    player->canvas->SetActive(false);
    return player;
}

void AddPhotoTaker(Kit::Parent parent) {
    const auto object = Kit::AddNode(parent, "Photo Taker");
    object->AddComponent<CanvasTakePhoto>()->sliderScale = Kit::AddSlider(object, "Zoom", Anchor::Bottom(200));
}

Ref<UILevelFeaturePreviewPanel> AddFeaturePanel(Kit::Parent parent, const Anchor& anchor) {
    const Kit::Dialog dialog = Kit::AddDialog(parent, "Feature", {"NEW FEATURE", anchor});
    // The dialog comes with a dim, which is switched off here so that what lies behind the panel
    // keeps its brightness.
    dialog.dim->Owner().SetActive(false);
    auto panel = dialog.object->AddComponent<UILevelFeaturePreviewPanel>();
    panel->canvasGroup = dialog.group;
    panel->canvas = Kit::NestCanvas(dialog.object);
    panel->gameObject = dialog.object;
    // Makes one slot: a well with a sign, an empty node for the preview and a title. The preview
    // node is added after the sign, so it lies in front of it.
    const auto addSlot = [&](std::string name, std::string title, float x, SpritePtr sign) {
        const auto slot = Kit::AddWell(dialog.card, name, Anchor::Center(x, -40).Sized(270, 250))
                              ->Owner()
                              .AddComponent<UIFeatureElement>();
        Kit::AddIcon(slot->Owner(), "Sign", std::move(sign), Anchor::Center(0, 25).Sized(120));
        slot->objectToShowParent = Kit::AddNode(slot->Owner(), "Preview");
        slot->title = Kit::AddLabel(slot->Owner(), "Title", {std::move(title), Anchor::Bottom(50), Theme::kSmallText});
        return slot;
    };
    // The slots are 270 wide and centred at -150 and 150, so their inner edges are at -15 and 15,
    // with a gap of 30.
    panel->nextFeature = addSlot("Next", "NEXT LEVEL", -150, Kit::Icons().play);
    panel->laterFeature = addSlot("Later", "LATER", 150, Kit::Icons().lock);
    return panel;
}

}  // namespace Zelmor
