/*
 * Offers the wheel from the menu: enabling the object shows its button if the cooldown has run
 * out, and a click opens the wheel, restarts the cooldown and takes the button away.
 */
#include "rewards/wheel/ButtonWOF.h"

#include "engine/canvas/controls/Button.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "rewards/modules/OpeningCooldown.h"
#include "rewards/modules/RVWrapper.h"

namespace Zelmor {
namespace {

constexpr OpeningCooldown kCooldown("WOF_LAST_TIME");

}  // namespace

void ButtonWOF::OnEnable() {
    if (ABTestHandler::instance && ABTestHandler::instance->WHEEL_OF_FORTUNE) {
        // Checked on enabling, not each frame: a cooldown that ends meanwhile shows at the next
        // enabling.
        m_Button->Owner().SetActive(kCooldown.HasPassed(m_HoursDelay));
    } else {
        HideButton();
    }
}

void ButtonWOF::ShowButton() const {
    Owner().SetActive(!gameHasStarted->Get());
}

void ButtonWOF::HideButton() const {
    Owner().SetActive(false);
}

void ButtonWOF::OnClick() const {
    RVWrapper::Instance()->ShowFromIGButton(m_IGButtonIndex);
    kCooldown.Restart();
    m_Button->Owner().SetActive(false);
}

void WOFButton::DisplayWOF() const {
    RVWrapper::Instance()->Show(module, "WOFButton");
}

}  // namespace Zelmor
