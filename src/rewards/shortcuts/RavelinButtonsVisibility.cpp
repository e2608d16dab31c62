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

void RavelinButtonsVisibility::HideAll() const {
    if (_shopButton) _shopButton->HideButton();
    if (_freeChestButton) _freeChestButton->HideButton();
    if (_buttonWOF) _buttonWOF->HideButton();
    if (_questsButton) _questsButton->HideButton();
}

void RavelinButtonsVisibility::OnGameManagerStarted() {
    const auto handler = ABTestHandler::instance;
    if (!handler) return;
    const int level = CurrentLevel::Get();
    if (level < kFirstLevel) {
        HideAll();
        return;
    }
    if (handler->NO_SHOP) {
        if (_shopButton) _shopButton->HideButton();
        return;
    }
    EnableCanvases();
    if (_shopButton) _shopButton->ShowButton();
    if (_freeChestButton) {
        *ABTestHandlerInterface::testingMeta ? _freeChestButton->ShowButton() : _freeChestButton->HideButton();
    }
    if (_buttonWOF) handler->WHEEL_OF_FORTUNE ? _buttonWOF->ShowButton() : _buttonWOF->HideButton();
    if (_questsButton) handler->canShowQuestButton() ? _questsButton->ShowButton() : _questsButton->HideButton();
}

void RavelinButtonsVisibility::OnGameStarted(bool started) const {
    if (started) HideAll();
}

}  // namespace Zelmor
