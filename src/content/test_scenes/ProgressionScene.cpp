#include "content/test_scenes/ProgressionScene.h"

#include "content/Authored.h"
#include "content/progression/Progression.h"
#include "content/progression/ProgressionChannels.h"
#include "content/test_scenes/Scenery.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Text.h"
#include "items/currencies/CurrencyManager.h"
#include "rewards/daily/DailyRewardView.h"
#include "rewards/skin_progression/SkinProgressionManager.h"
#include "rewards/upgrades/IncrementalPanelView.h"
#include "ui/IMenuManager.h"

namespace Zelmor {

void BuildProgressionScene() {
    if (const Ref<Canvas> menus = IMenuManager::CANVAS()) menus->SetEnabled(false);
    Scenery::ButtonBoard board("PROGRESSION");
    AddIncrementalPanel(board.screen, Anchor::Top(640).Sized(960, 700));
    AddDailyGifts({});
    board.Add("Coins +100", Theme::kGold).Add([] { CurrencyManager::Instance()->AddToMainCurrency(100); });
    board.Add("Daily gift").Add([] {
        if (const auto view = World::FindFirst<DailyRewardView>()) view->Show();
    });
    board.Add("Skin offer").Add([] {
        if (const Ref<Skin> skin = SkinProgressionManager::GetNextSkin()) {
            Authored<ProgressionChannels>().skinProgressionReady->Raise(skin);
        }
    });
    board.status->SetText("Tabs sell upgrades of their own");
    board.CoverInterface();
}

}  // namespace Zelmor
