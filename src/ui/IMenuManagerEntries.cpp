#include "ui/IMenuManager.h"
#include "ui/panels/PanelMunition.h"
#include "ui/panels/UIPanelGameOver.h"

namespace Zelmor {

void IMenuManager::DOCongrats(const std::string& text) {
    if (instance) instance->_DOCongrats(text);
}

void IMenuManager::DOCongratsLONG(const std::string& text) {
    if (instance) instance->_DOCongratsLONG(text);
}

void IMenuManager::HideCongrats() {
    if (instance) instance->_HideCongrats();
}

void IMenuManager::AnimTextComboCount(const std::string& text, int comboCount) {
    if (instance) instance->_AnimTextComboCount(text, comboCount);
}

void IMenuManager::AnimOutTextComboCount(float duration, float delay) {
    if (instance) instance->_AnimOutTextComboCount(duration, delay);
}

Ref<ITextScoreInGame> IMenuManager::SpawnTextInGameUI(const std::string& text, Vector3 screenPosition) {
    if (!instance || instance->NO_TEXT_SCORE->value) return {};
    return instance->_SpawnTextInGameUI(text, screenPosition);
}

void IMenuManager::Add1Diamond() {
    if (instance) instance->_Add1Diamond();
}

int IMenuManager::GetLastScore() {
    return instance ? instance->_GetLastScore() : 0;
}

void IMenuManager::SaveLastScore(bool isSuccess) {
    if (instance) instance->_SaveLastScore(isSuccess);
}

void IMenuManager::ResetLastScore() {
    if (instance) instance->_ResetLastScore();
}

void IMenuManager::OnSuccess(int level) {
    if (instance) instance->_OnSuccess(level);
}

void IMenuManager::OnGameOver(int level) {
    if (instance) instance->_OnGameOver(level);
}

void IMenuManager::ForceOnStart() {
    if (instance) instance->_ForceOnStart();
}

void IMenuManager::ShowProgression(float meters, Action callback) {
    if (instance) instance->_ShowProgression(meters, std::move(callback));
}

void IMenuManager::DOFadeOutProgression(float duration, float delay) {
    if (instance) instance->_DOFadeOutProgression(duration, delay);
}

void IMenuManager::ShowPopupContinue(const std::function<void(bool)>& onRewardedVideoSuccess) {
    if (instance && instance->uiPanelGameOver) {
        instance->uiPanelGameOver->ShowPopupContinue(onRewardedVideoSuccess);
    } else if (onRewardedVideoSuccess) {
        onRewardedVideoSuccess(false);
    }
}

void IMenuManager::InitMunitionPanel(int count) {
    if (instance && instance->panelMunition) instance->panelMunition->Init(count);
}

void IMenuManager::UseOneMunition() {
    if (CanUseMunition()) instance->panelMunition->DOUseOneMunition();
}

bool IMenuManager::CanUseMunition() {
    return instance && instance->panelMunition && instance->panelMunition->canUseMunition();
}

}  // namespace Zelmor
