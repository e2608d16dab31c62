/*
 * Lays the upgrade panel and several progression popups over a booted game and opens them from a
 * board of buttons. The sprite unlock popup is put together here from kit parts, while the others
 * come from shared builders. The buttons act through the game's own managers, views and channels,
 * so the coins go to its main currency.
 */
#include "content/test_scenes/ProgressionScene.h"

#include "content/Authored.h"
#include "content/kit/KitArt.h"
#include "content/kit/Panels.h"
#include "content/menus/Screens.h"
#include "content/progression/Progression.h"
#include "content/progression/ProgressionChannels.h"
#include "content/test_scenes/Scenery.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Emoji.h"
#include "engine/canvas/text/Text.h"
#include "items/currencies/CurrencyManager.h"
#include "rewards/daily/DailyRewardView.h"
#include "rewards/skin_progression/SkinProgressionManager.h"
#include "rewards/skin_progression/SpriteUnlockPanel.h"
#include "rewards/upgrades/IncrementalPanelView.h"
#include "ui/IMenuManager.h"

namespace Zelmor {
namespace {

// The popup starts with no picture and no text; the Show call on its button hands over a sprite, a
// name and what to do on closing.
Ref<SpriteUnlockPanel> AddSpriteUnlockPanel(Kit::Parent parent) {
    const auto screen = AddScreen(parent, "Sprite Unlock", ScreenOrder::kPopup);
    const auto panel = screen->Owner().AddComponent<SpriteUnlockPanel>();
    const Kit::Dialog dialog = Kit::AddDialog(screen->Owner(), "Unlock Dialog", {});
    panel->containerGO = dialog.object;
    // Two ray images share the item's centre, the larger one added first.
    for (const float side : {900.0F, 700.0F}) {
        panel->radialImages.push_back(Kit::AddImage(dialog.card, "Rays", Kit::Shapes().rays,
                                                    Theme::kGold.WithAlpha(0.6F), Anchor::Center(0, 80).Sized(side)));
    }
    panel->itemImage = Kit::AddIcon(dialog.card, "Item", nullptr, Anchor::Center(0, 80).Sized(360));
    panel->unlockedText =
        Kit::AddLabel(dialog.card, "Unlocked", {"", Anchor::Top(90).Sized(840, 100), Theme::kTitleText});
    Kit::AddButton(dialog.card, "Unlocked OK", {"OK", Anchor::Bottom(130).Sized(440, 150), Theme::kGo})
        .button->onClick.Add(panel, &SpriteUnlockPanel::Close);
    return panel;
}

}  // namespace

void BuildProgressionScene() {
    // The canvas can be absent, in which case there is nothing to switch off.
    if (const Ref<Canvas> menus = IMenuManager::CANVAS()) menus->SetEnabled(false);
    Scenery::ButtonBoard board("PROGRESSION");
    AddIncrementalPanel(board.screen, Anchor::Top(640).Sized(960, 700));
    AddDailyGifts({});
    board.Add("Coins +100", Theme::kGold).Add([] { CurrencyManager::Instance()->AddToMainCurrency(100); });
    board.Add("Daily gift").Add([] {
        // Looked up at the tap, since nothing is kept from AddDailyGifts; without a view the tap
        // does nothing.
        if (const auto view = World::FindFirst<DailyRewardView>()) view->Show();
    });
    board.Add("Skin offer").Add([] {
        // With no next skin the channel stays quiet.
        if (const Ref<Skin> skin = SkinProgressionManager::GetNextSkin()) {
            Authored<ProgressionChannels>().skinProgressionReady->Raise(skin);
        }
    });
    const auto unlock = AddSpriteUnlockPanel(board.screen);
    const Ref<Text> status = board.status;
    board.Add("Sprite unlock").Add([unlock, status] {
        // The closing callback holds its own copy of the label reference, so it can run long after
        // this function has returned.
        unlock->Show(EmojiSprite("🏆"), "Trophy", [status] { status->SetText("Trophy closed"); });
    });
    board.status->SetText("Tabs sell upgrades of their own");
    board.CoverInterface();
}

}  // namespace Zelmor
