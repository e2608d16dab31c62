/*
 * Adds three pieces of interface around skins and level skipping: a progress bar inside the reward
 * popup, a button that skips a level for a video, and a dialog that offers a new skin. The bar and
 * the dialog do not know each other. They meet on the skinProgressionReady channel, which the
 * bar's view is given as its event and which opens the offer through ShowSkinToBuy.
 */
#include "content/Authored.h"
#include "content/Listen.h"
#include "content/framework/FlowChannels.h"
#include "content/kit/Buttons.h"
#include "content/kit/Indicators.h"
#include "content/kit/KitArt.h"
#include "content/menus/Screens.h"
#include "content/progression/Progression.h"
#include "content/progression/ProgressionChannels.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "rewards/coins/UICollectRewardContainer.h"
#include "rewards/shortcuts/SkipLevelRVButton.h"
#include "rewards/skin_progression/SkinProgressionView.h"
#include "shop/cells/RotateObject.h"

namespace Zelmor {

// The popup must already have its canvasGroup, since the bar is built inside that group's object
// and the view keeps the group as ParentGroup.
void AddSkinProgressionBar(const Ref<UICollectRewardContainer>& popup) {
    SceneObject& body = popup->canvasGroup->Owner();
    const auto view = Kit::AddNode(body, "Skin Progression", Anchor::Center(0, -215).Sized(820, 200))
                          ->AddComponent<SkinProgressionView>();
    // The visible parts hang under Root, a child of the node that carries the component. Hiding
    // Root therefore leaves the view itself active.
    view->Root = Kit::AddNode(view->Owner(), "Bar");
    Kit::AddWell(view->Root, "Back", Anchor::Fill());
    view->SkinDock = Kit::AddNode(view->Root, "Skin", Anchor::Left(110).Sized(180));
    view->SkinImages = {Kit::AddIcon(view->SkinDock, "Picture", nullptr, Anchor::Fill())};
    view->FX =
        Kit::AddImage(view->SkinDock, "Glow", Kit::Shapes().glow, Theme::kGold, Anchor::Center().Sized(320))->Owner();
    Kit::AddLabel(view->Root, "Title", {"NEW SKIN", Anchor::Top(50, 100).Sized(560, 64), Theme::kBodyText});
    const Kit::ProgressBar bar =
        Kit::AddProgressBar(view->Root, "Progress", Anchor::Bottom(55, 100).Sized(560, 60), Theme::kGold);
    view->ProgressImage = bar.fill;
    view->Text = bar.label;
    view->ParentGroup = popup->canvasGroup;
    // Found by name, so the "Buttons" child must exist before this call, and renaming it breaks
    // the link without a compile error.
    view->ButtonsDock = body.Find("Buttons");
    view->OnSkinProgressionReadyEvent = Authored<ProgressionChannels>().skinProgressionReady;
}

// The caller passes in the event for the skip, so the same button can serve different screens. The
// returned object is the whole group, which the caller can show or hide.
Ref<SceneObject> AddSkipForVideo(Kit::Parent parent, const Anchor& anchor, const Ref<TXGameEvent>& skip) {
    const auto group = Kit::AddGroup(parent, "Skip For Video", anchor);
    const auto button = group->Owner().AddComponent<SkipLevelRVButton>();
    button->canvasGroup = group;
    button->onClickedSkipLevelWithRVGameOverUI = skip;
    Kit::AddVideoButton(group->Owner(), "SkipForVideo", "SKIP LEVEL", Anchor::Fill())
        .button->onClick.Add(button, &SkipLevelRVButton::DoSkip);
    return group->Owner();
}

// The offer is ordered 20 above kPopup, the level that the quest popup uses.
void AddSkinOffer(Kit::Parent parent) {
    const auto screen = AddScreen(parent, "Skin Offer", ScreenOrder::kPopup + 20);
    const auto popup = screen->Owner().AddComponent<SkinRVUnlockPopup>();
    popup->onClickedNextLevelButton = Authored<FlowChannels>().nextLevelClicked;
    const Kit::Dialog dialog = Kit::AddDialog(screen->Owner(), "Skin Offer Dialog", {.title = "NEW SKIN!"});
    // Root is only the dialog, while the component and its listener belong to the screen object.
    // The popup can thus still receive skinProgressionReady while its dialog is hidden.
    popup->Root = dialog.object;
    popup->SkinDock = Kit::AddNode(dialog.card, "Skin Dock", Anchor::Center(0, 90).Sized(560));
    Kit::AddImage(popup->SkinDock, "Rays", Kit::Shapes().rays, Theme::kGold, Anchor::Center().Sized(760));
    popup->iconSkinImage = Kit::AddIcon(popup->SkinDock, "Skin", nullptr, Anchor::Fill());
    Kit::AddVideoButton(dialog.card, "Unlock Skin", "UNLOCK", Anchor::Bottom(230).Sized(600, 170))
        .button->onClick.Add(popup, &SkinRVUnlockPopup::OnClaimClicked);
    const auto refusal = Kit::AddTextButton(dialog.card, "NoThanks", "No thanks", Anchor::Bottom(80).Sized(560, 120));
    refusal.button->onClick.Add(popup, &SkinRVUnlockPopup::OnNoThanksClicked);
    popup->NoThanksButton = refusal.object;
    Listen(screen->Owner(), Authored<ProgressionChannels>().skinProgressionReady)
        .Add(popup, &SkinRVUnlockPopup::ShowSkinToBuy);
}

}  // namespace Zelmor
