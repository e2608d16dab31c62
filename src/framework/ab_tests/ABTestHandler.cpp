/*
 * Turns A/B flags into the settings derived from them: shared values, render settings and two
 * events for the shop. Creation puts the settings at their start values, and two frames after the
 * start step the handler publishes itself. In UpdateCohort the base settles the flags from the
 * test lists, the contre switch forces some off, and the derive steps read the result. Those steps
 * also write a few flags back, so their order decides what later steps see.
 */
#include "framework/ab_tests/ABTestHandler.h"

#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "framework/services/TXLocalizationManager.h"
#include "framework/settings/LevelManagerInterface.h"
#include "framework/values/CurrentLevel.h"

namespace Zelmor {
namespace {

constexpr int kLevelsPerPalette = 5;
constexpr int kStepsToBonus = 5;
constexpr int kFirstSkinPrice = 150;
constexpr int kFirstSkinPriceWithNewEnd = 200;
constexpr const char* kChestRoomMessage = "Collect in chest room";
constexpr float kStartResolution = 0.8F;

}  // namespace

void ABTestHandler::OnCreated() {
    ResetGlobalVariableABTest();
    ABTestHandlerInterface::OnCreated();
    Owner().KeepAcrossLoads();
}

void ABTestHandler::StartStep() {
    RenderSettings::Get().resolutionScale = kStartResolution;
    StartRoutine(BecomeReady());
}

void ABTestHandler::UpdateCohort() {
    // Must come first, as it rewrites the listed flags; settings derived before it would rest on
    // old values.
    ABTestHandlerInterface::UpdateCohort();
    CheckContreABTest();
    DeriveLevelSettings();
    DeriveShopSettings();
    DeriveSkipOffers();
    if (NO_SHADDOW()) RenderSettings::Get().hasShadows = false;
    // Follows DeriveShopSettings, which can switch PROGRESSION_SKIN_END on; placed earlier, this
    // could be undone.
    if (CONTRE_LVLMG3_PROGSKIN()) {
        LEVEL_MANAGER_3.Set(false);
        PROGRESSION_SKIN_END.Set(false);
    }
    *QUESTS = QUEST() || QUEST_L05() || QUEST_L10() || QUEST_L20() || QUEST_L30();
    OnUpdateCohortCompleted();
}

bool ABTestHandler::canShowQuestButton() const {
    if (!CurrentLevel::instance) return false;
    const int level = CurrentLevel::Get();
    const bool canShow = QUEST() || (QUEST_L05() && level >= 5) || (QUEST_L10() && level >= 10) ||
                         (QUEST_L20() && level >= 20) || (QUEST_L30() && level >= 30);
    // Only ever raises the switch: a level that is too low leaves QUESTS as it was.
    if (canShow) *QUESTS = true;
    return canShow;
}

void ABTestHandler::ResetGlobalVariableABTest() {
    *QUESTS = false;
    PROGRESSION_SKIN_END.Set(false);
    CHEST_ROOM.Set(false);
    _levelManager->ResetLevelPath();
    SetFirstSkinPrice(kFirstSkinPrice);
    colorManagerColorFrequencyChange->value = kLevelsPerPalette;
    showTuto->value = false;
    BONUS_LEVEL->value = true;
    TUTO_LEVEL->value = true;
    useGridStepToBonus->value = true;
    totalStepsToBonus->value = kStepsToBonus;
    SetChestRoomMessage(kChestRoomMessage);
}

void ABTestHandler::InitLevelManager() {
    _levelManager->INIT_LEVEL_MANAGER(LevelManagerInterface::levelPathDefault);
}

Routine ABTestHandler::BecomeReady() {
    co_await Frames(2);
    // Assigned before isInit is raised, so code that waits for isInit finds the handler.
    instance = this;
    *isInit = true;
}

void ABTestHandler::DeriveLevelSettings() const {
    // Both variants imply NO_BONUS_LEVEL, which has to be set before hasBonus is read from it.
    if (LVL_MANAGER_2_NO_BONUS() || LVL_MANAGER_3_NO_BONUS()) NO_BONUS_LEVEL.Set(true);
    const bool hasBonus = !NO_BONUS_LEVEL();
    BONUS_LEVEL->value = hasBonus;
    TUTO_LEVEL->value = !NO_LEVEL_TUTO();
    Log::Info("BONUS_LEVEL.value  = {}", BONUS_LEVEL->ToString());
    Log::Info("TUTO_LEVEL.value  = {}", TUTO_LEVEL->ToString());

    if (NO_LVL1_2()) {
        TUTO_LEVEL->value = false;
        NO_LEVEL_TUTO.Set(true);
    }
    // Taken after the NO_LVL1_2 override: with that flag on, TUTO_LEVEL is false and so showTuto
    // is true.
    showTuto->value = !TUTO_LEVEL->value;
    useGridStepToBonus->value = hasBonus;
    totalStepsToBonus->value = hasBonus ? kStepsToBonus : -1;

    const bool hasScenery = DECOR() || DECOR_2() || SKYBOX();
    // Scenery wins over the other flags: DECOR with CHANGE_COLOR_EVERY_LEVEL gives 5. Without
    // scenery, having no bonus level is enough to give 1.
    const bool keepsPalette = hasScenery || (hasBonus && !CHANGE_COLOR_EVERY_LEVEL());
    colorManagerColorFrequencyChange->value = keepsPalette ? kLevelsPerPalette : 1;
}

void ABTestHandler::DeriveShopSettings() {
    SetFirstSkinPrice(NEW_END() ? kFirstSkinPriceWithNewEnd : kFirstSkinPrice);
    // Switches both parts on before the message and the chest-room sub-category below are worked
    // out from them.
    if (PROG_SKIN_END_AND_CHEST()) {
        PROGRESSION_SKIN_END.Set(true);
        CHEST_ROOM.Set(true);
    }
    SetChestRoomMessage(CHEST_ROOM() ? TXLocalizationManager::Translate(kChestRoomMessage) : "");
    Activate_CurrencySubCat->value = !NO_SHOP;
    Activate_RVSubCat->value = !NO_SHOP;
    Activate_ChestRoomSubCat->value = !NO_SHOP && (CHEST_ROOM() || PROGRESSION_SKIN_END());
}

void ABTestHandler::DeriveSkipOffers() const {
    if (canSkipWithVideo) canSkipWithVideo->value = SKIP_LVL_WITH_RV_WHEN_LOSE();
    if (canSkipWithoutVideo) canSkipWithoutVideo->value = SKIP_LVL_WITHOUT_RV_WHEN_LOSE();
}

void ABTestHandler::SetFirstSkinPrice(int price) {
    firstSkinPriceChosen.Invoke(price);
}

void ABTestHandler::SetChestRoomMessage(const std::string& message) {
    chestRoomMessageChosen.Invoke(message);
}

}  // namespace Zelmor
