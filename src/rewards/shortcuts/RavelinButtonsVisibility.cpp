/*
 * Shows or hides the shop, chest, wheel and quests buttons as a level gets ready, and hides all
 * four once it starts. OnGameManagerStarted hides first, then enables canvases, then decides
 * button by button, so the last decision stands. Any button may be unset and is then passed over.
 */
#include "rewards/shortcuts/RavelinButtonsVisibility.h"

#include "framework/ab_tests/ABTestHandler.h"
#include "framework/values/CurrentLevel.h"
#include "rewards/free_chest/FreeChestButton.h"
#include "rewards/quests/QuestsView.h"
#include "rewards/wheel/ButtonWOF.h"
#include "shop/buttons/ShopButton.h"

namespace Zelmor {

void RavelinButtonsVisibility::EnableCanvases() const {
    if (_shopButton) _shopButton->DOEnableCanvas();
    if (_questsButton) _questsButton->DOEnableCanvas();
}

// A template because the button classes are used only through their own ShowButton and HideButton.
template <class MetaButton>
void RavelinButtonsVisibility::Decide(const Ref<MetaButton>& button, bool isShown) {
    if (!button) return;
    if (isShown) {
        button->ShowButton();
    } else {
        button->HideButton();
    }
}

void RavelinButtonsVisibility::HideAll() const {
    if (_shopButton) _shopButton->HideButton();
    if (_freeChestButton) _freeChestButton->HideButton();
    if (_buttonWOF) _buttonWOF->HideButton();
    if (_questsButton) _questsButton->HideButton();
}

void RavelinButtonsVisibility::OnGameManagerStarted() {
    const auto handler = ABTestHandler::instance;
    if (!handler) return;
    const bool isPastFirstLevel = CurrentLevel::Get() >= kFirstLevel;
    if (!isPastFirstLevel) HideAll();
    // With NO_SHOP the method ends here: the other buttons get no decision and keep the state they
    // had, which on level 1 is hidden.
    if (handler->NO_SHOP) {
        if (_shopButton) _shopButton->HideButton();
        return;
    }
    EnableCanvases();
    Decide(_shopButton, isPastFirstLevel);
    Decide(_freeChestButton, *ABTestHandlerInterface::testingMeta && isPastFirstLevel);
    Decide(_buttonWOF, handler->WHEEL_OF_FORTUNE && isPastFirstLevel);
    // No level test here, so the quests can reappear after HideAll on level 1.
    Decide(_questsButton, handler->canShowQuestButton());
}

void RavelinButtonsVisibility::OnGameStarted(bool started) const {
    if (started) HideAll();
}

}  // namespace Zelmor
