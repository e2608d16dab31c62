/*
 * Builds the popup that shows a newly unlocked item, and the controller that keeps the list of
 * items already shown. The list is a saved player preference that is handed to the controller,
 * while the popup announces its closing on an event. The card is filled from back to front: rays,
 * the node for the item, the title and the button.
 */
#include "content/menus/NewItemPopup.h"

#include "content/Authored.h"
#include "content/Create.h"
#include "content/kit/Buttons.h"
#include "content/kit/KitArt.h"
#include "content/kit/Panels.h"
#include "content/menus/Screens.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "framework/values/GlobalPlayerPrefs.h"
#include "ui/new_item/PanelNewItemUnlocked.h"
#include "ui/new_item/PanelNewItemUnlockedControllerSO.h"

namespace Zelmor {
namespace {

constexpr std::array kRayColors{Color::Hex(0xFFF2A8, 0.55F), Color::Hex(0xFFD633, 0.4F), Color::Hex(0xFFFFFF, 0.3F)};
/// Towards the camera, so that the item stands in front of the card.
constexpr float kPreviewLift = 400;

struct NewItemAssets {
    NewItemAssets() {
        // Players' saves hold this name: never rename it.
        Create(shownItems, "NewItemsShown");
        Create(closed, "Menus/newItemClosed");
    }

    Ref<GlobalPlayerPrefsListString> shownItems;
    Ref<TXGameEvent> closed;
};

void AddRays(PanelNewItemUnlocked& panel, Kit::Parent card) {
    for (const Color& color : kRayColors) {
        // The number of rays added so far sets the size, so the list must start empty. The three
        // colours give sides of 900, 760 and 620, and each smaller one lies on top of the last.
        const float side = 900 - 140 * static_cast<float>(panel.radialImages.size());
        panel.radialImages.push_back(
            Kit::AddImage(card, "Rays", Kit::Shapes().rays, color, Anchor::Center(0, 40).Sized(side)));
    }
}

}  // namespace

Ref<PanelNewItemUnlockedControllerSO> AddNewItemPopup(Kit::Parent parent) {
    // The controller has a node of its own beside the dialog, so switching the dialog off does not
    // switch it off too.
    const auto controller =
        Kit::AddNode(parent, "New Item Controller")->AddComponent<PanelNewItemUnlockedControllerSO>();
    controller->Set_listItemsAlreadyUnlocked(Authored<NewItemAssets>().shownItems);

    const Kit::Dialog dialog = Kit::AddDialog(parent, "New Item", {.anchor = Anchor::Center().Sized(920, 1040)});
    // A canvas of its own with the popup order lets the dialog be sorted apart from the parent's
    // other content.
    Kit::NestCanvas(dialog.object, ScreenOrder::kPopup);
    auto panel = dialog.object->AddComponent<PanelNewItemUnlocked>();
    panel->container = panel->containerGO = dialog.object;
    panel->OnCloseUnlockPopup = Authored<NewItemAssets>().closed;
    AddRays(*panel, dialog.card);
    // An empty node without size: it only marks the point where the item is hung.
    panel->objectToShowParent = Kit::AddNode(dialog.card, "Item", Anchor::Center(0, 40).Sized(0, 0));
    // Only the depth changes; the position that the anchor gave is kept for the other two axes.
    panel->objectToShowParent->SetLocalPosition(panel->objectToShowParent->LocalPosition() -
                                                Vector3{0, 0, kPreviewLift});
    panel->text = Kit::AddLabel(
        dialog.card, "Title",
        {.anchor = Anchor::Top(110).Sized(840, 0), .size = Theme::kTitleText, .color = Theme::kGold, .wrap = true});
    const auto close = Kit::AddButton(dialog.card, "Close", {"NICE!", Anchor::Bottom(130), Theme::kGo}).button;
    close->onClick.Add(panel, &PanelNewItemUnlocked::Close);
    return controller;
}

}  // namespace Zelmor
