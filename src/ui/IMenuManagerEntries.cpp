/*
 * Gives the rest of the game static calls into the interface, so that callers need not hold the
 * root or test for it. Most entries check the instance and forward to the virtual method of the
 * same name with an underscore, which is where a subclass changes the behaviour. The continue
 * popup and the munition calls have no such counterpart and go straight to their panels.
 */
#include "publisher/Publisher.h"
#include "ui/IMenuManager.h"
#include "ui/panels/PanelMunition.h"
#include "ui/panels/UIPanelGameOver.h"

namespace Zelmor {

void IMenuManager::DOCongrats(const std::string& text) {
    if (instance) instance->DOCongrats_(text);
}

void IMenuManager::DOCongratsLONG(const std::string& text) {
    if (instance) instance->DOCongratsLONG_(text);
}

void IMenuManager::HideCongrats() {
    if (instance) instance->HideCongrats_();
}

void IMenuManager::AnimTextComboCount(const std::string& text, int comboCount) {
    if (instance) instance->AnimTextComboCount_(text, comboCount);
}

void IMenuManager::AnimOutTextComboCount(float duration, float delay) {
    if (instance) instance->AnimOutTextComboCount_(duration, delay);
}

Ref<ITextScoreInGame> IMenuManager::SpawnTextInGameUI(const std::string& text, Vector3 screenPosition) {
    // The flag is read without a null check, so NO_TEXT_SCORE has to be assigned on the root. An
    // empty reference comes back when texts are off, so callers must test the result.
    if (!instance || instance->NO_TEXT_SCORE->value) return {};
    return instance->SpawnTextInGameUI_(text, screenPosition);
}

void IMenuManager::Add1Diamond() {
    if (instance) instance->Add1Diamond_();
}

int IMenuManager::GetLastScore() {
    // Without a root the answer is 0, the same as for a real score of 0.
    return instance ? instance->GetLastScore_() : 0;
}

void IMenuManager::SaveLastScore(bool isSuccess) {
    if (instance) instance->SaveLastScore_(isSuccess);
}

void IMenuManager::ResetLastScore() {
    if (instance) instance->ResetLastScore_();
}

void IMenuManager::OnSuccess(int level) {
    if (instance) instance->OnSuccess_(level);
}

void IMenuManager::OnGameOver(int level) {
    if (instance) instance->OnGameOver_(level);
}

void IMenuManager::ForceOnStart() {
    if (instance) instance->ForceOnStart_();
}

void IMenuManager::ShowProgression(float meters, Action callback) {
    if (instance) instance->ShowProgression_(meters, std::move(callback));
}

void IMenuManager::DOFadeOutProgression(float duration, float delay) {
    if (instance) instance->DOFadeOutProgression_(duration, delay);
}

// The panel takes over the callback only when a video is ready. Otherwise the callback gets false
// before this method returns, so a caller must be ready for an answer during the call. An empty
// callback is accepted on that path.
void IMenuManager::ShowPopupContinue(const std::function<void(bool)>& onRewardedVideoSuccess) {
    if (instance && instance->uiPanelGameOver && Publisher::IsRewardedVideoAvailable()) {
        instance->uiPanelGameOver->ShowPopupContinue(onRewardedVideoSuccess);
    } else if (onRewardedVideoSuccess) {
        onRewardedVideoSuccess(false);
    }
}

void IMenuManager::InitMunitionPanel(int count) {
    if (instance && instance->panelMunition) instance->panelMunition->Init(count);
}

void IMenuManager::UseOneMunition() {
    // The check also proves that the root and the panel exist, which makes the unguarded access
    // after it valid.
    if (CanUseMunition()) instance->panelMunition->DOUseOneMunition();
}

bool IMenuManager::CanUseMunition() {
    return instance && instance->panelMunition && instance->panelMunition->canUseMunition();
}

}  // namespace Zelmor
