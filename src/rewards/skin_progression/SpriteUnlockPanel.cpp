/*
 * Fills and opens the unlock announcement, and runs the caller's callback when it closes. Show
 * stores the callback and Close uses it up; a second Show before Close replaces it without running
 * it.
 */
#include "rewards/skin_progression/SpriteUnlockPanel.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/text/Unicode.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/feedback/SoundManager.h"
#include "framework/services/TXLocalizationManager.h"
#include "ui/effects/Rays.h"

namespace Zelmor {
namespace {

std::string UpperTranslation(std::string_view text) {
    return ToUpperCase(TXLocalizationManager::Translate(text));
}

}  // namespace

void SpriteUnlockPanel::OnCreated() {
    containerGO->SetActive(false);
}

void SpriteUnlockPanel::Show(const SpritePtr& sprite, const std::string& name, Action onCloseCallback) {
    HapticHelper::MediumImpact();
    _onCloseCallback = std::move(onCloseCallback);
    containerGO->SetActive(true);
    // Upper case is applied after translation, so the lookup gets the texts as they were passed.
    unlockedText->SetText(UpperTranslation(name) + " " + UpperTranslation("UNLOCKED!"));
    itemImage->sprite = sprite;
    SoundManager::PlayFX(Sounds::kFanfare);
    for (int index = 0; index < Count(radialImages); ++index) SpinRays(radialImages[index]->Owner(), index).Unscaled();
}

void SpriteUnlockPanel::Close() {
    // The member is emptied before the call, so a repeated Close finds no callback to run.
    if (const Action callback = std::exchange(_onCloseCallback, {})) callback();
    containerGO->SetActive(false);
}

}  // namespace Zelmor
