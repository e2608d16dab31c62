/*
 * Holds the game's flags as members that load their assets while the handler is being constructed,
 * so one missing asset ends construction with a StartupError. The flags serve as inputs, a few
 * being written back, and the GlobalBool and GlobalInt references below them are outputs, filled
 * by ResetGlobalVariableABTest and again by UpdateCohort. Both kinds are shared assets: a write
 * here shows wherever the same asset is read.
 */
#pragma once

#include "framework/ab_tests/ABFlag.h"
#include "framework/ab_tests/ABTestHandlerInterface.h"

namespace Zelmor {

class LevelManagerInterface;

/// Owns every A/B flag of the game and, at boot, derives from them the settings that the rest of the game reads.
class ABTestHandler : public ABTestHandlerInterface {
public:
    /// Set two frames after the handler's start.
    static inline Ref<ABTestHandler> instance;

    ABFlag CHANGE_COLOR_EVERY_LEVEL{"CHANGE_COLOR_EVERY_LEVEL"};
    ABFlag NORMAL_LADDER{"NORMAL_LADDER"};
    ABFlag HOLD_SCREEN_AT_END{"HOLD_SCREEN_AT_END"};
    ABFlag FALLING_LADDER{"FALLING_LADDER"};
    ABFlag JETPACK{"JETPACK"};
    ABFlag NO_OPPONENT{"NO_OPPONENT"};
    ABFlag TURNS_LATER{"TURNS_LATER"};
    ABFlag NEAT_AI{"NEAT_AI"};
    // Switched on as well by LVL_MANAGER_2_NO_BONUS or LVL_MANAGER_3_NO_BONUS, so after
    // UpdateCohort this flag alone tells whether bonus levels are out.
    ABFlag NO_BONUS_LEVEL{"NO_BONUS_LEVEL"};
    // Switched on as well by NO_LVL1_2.
    ABFlag NO_LEVEL_TUTO{"NO_LEVEL_TUTO"};
    ABFlag DESTROY_LADDER{"DESTROY_LADDER"};
    ABFlag DESTROY_LADDER_AT_END{"DESTROY_LADDER_AT_END"};
    // Moves the first skin price from 150 to 200.
    ABFlag NEW_END{"NEW_END"};
    ABFlag WOOD_GIVE_2_LADDERS{"WOOD_GIVE_2_LADDERS"};
    ABFlag LESS_COINS_BONUS_LEVEL{"LESS_COINS_BONUS_LEVEL"};
    // Stands for PROGRESSION_SKIN_END and CHEST_ROOM together; CONTRE_LVLMG3_PROGSKIN can still
    // take the former back.
    ABFlag PROG_SKIN_END_AND_CHEST{"PROG_SKIN_END_AND_CHEST"};
    ABFlag LVL_MANAGER_2_NO_BONUS{"LVL_MANAGER_2_NO_BONUS"};
    ABFlag LVL_MANAGER_3_NO_BONUS{"LVL_MANAGER_3_NO_BONUS"};
    ABFlag DECOR{"DECOR"};
    ABFlag DECOR_2{"DECOR_2"};
    ABFlag SKYBOX{"SKYBOX"};
    ABFlag LEVEL_MANAGER_2{"LEVEL_MANAGER_2"};
    ABFlag LEVEL_MANAGER_3{"LEVEL_MANAGER_3"};
    ABFlag PROGRESSION_SKIN_END{"PROGRESSION_SKIN_END"};
    ABFlag CHEST_ROOM{"CHEST_ROOM"};
    ABFlag NEAT_AI_2{"NEAT_AI_2"};
    ABFlag NORMAL_LADDER_BOOST{"NORMAL_LADDER_BOOST"};
    ABFlag CAM_DIST_AND_FOG{"CAM_DIST_AND_FOG"};
    ABFlag CENTERED_CAMERA{"CENTERED_CAMERA"};
    ABFlag LIGHT_ORIENTATION{"LIGHT_ORIENTATION"};
    ABFlag LOG_IN_HANDS{"LOG_IN_HANDS"};
    ABFlag LADDER_HAND_NOLOGS{"LADDER_HAND_NOLOGS"};
    // Works one way: on, it turns shadows off; off, it leaves the render setting untouched.
    ABFlag NO_SHADDOW{"NO_SHADDOW"};
    ABFlag LOGS_CAST_SHADDOW{"LOGS_CAST_SHADDOW"};
    ABFlag SKIP_LVL_WITH_RV_WHEN_LOSE{"SKIP_LVL_WITH_RV_WHEN_LOSE"};
    ABFlag SKIP_LVL_WITHOUT_RV_WHEN_LOSE{"SKIP_LVL_WITHOUT_RV_WHEN_LOSE"};
    ABFlag CAM_ZOOM_END_N_START{"CAM_ZOOM_END_N_START"};
    ABFlag GROUND_RAILS{"GROUND_RAILS"};
    ABFlag LOG_IN_HANDS_HARDER{"LOG_IN_HANDS_HARDER"};
    // Beats LEVEL_MANAGER_3 and PROGRESSION_SKIN_END, forcing both off late in UpdateCohort.
    ABFlag CONTRE_LVLMG3_PROGSKIN{"CONTRE_LVLMG3_PROGSKIN"};
    ABFlag LVLMG2_NEW{"LVLMG2_NEW"};
    ABFlag X3_OPPONENTS{"X3_OPPONENTS"};
    ABFlag NO_LVL1_2{"NO_LVL1_2"};
    ABFlag NEW_CAMERA_AT_START{"NEW_CAMERA_AT_START"};
    ABFlag SKIN_FOR_OPPONENTS{"SKIN_FOR_OPPONENTS"};
    ABFlag FLAG_NICKNAME{"FLAG_NICKNAME"};
    ABFlag OPPONENT_RANDOM_LADDER{"OPPONENT_RANDOM_LADDER"};
    ABFlag OPP_DONT_DIE_BEHIND{"OPP_DONT_DIE_BEHIND"};
    ABFlag FOV_CAM_UP{"FOV_CAM_UP"};
    ABFlag INCREM_OPPONENT{"INCREM_OPPONENT"};
    ABFlag CORNER_45{"CORNER_45"};
    ABFlag X2_OPPONENTS{"X2_OPPONENTS"};
    ABFlag LADDER_SPEED_X2{"LADDER_SPEED_X2"};
    ABFlag PERFECT_LADDER_BOOST{"PERFECT_LADDER_BOOST"};
    ABFlag IA_SLOWER_FASTER{"IA_SLOWER_FASTER"};
    ABFlag QUEST{"QUEST"};
    // This flag and the three below count from their level on: with QUEST_L10 alone, level 9 shows
    // no quest button and level 10 does.
    ABFlag QUEST_L05{"QUEST_L05"};
    ABFlag QUEST_L10{"QUEST_L10"};
    ABFlag QUEST_L20{"QUEST_L20"};
    ABFlag QUEST_L30{"QUEST_L30"};

    /// What is derived from the flags.
    Ref<GlobalBool> BONUS_LEVEL;
    Ref<GlobalBool> TUTO_LEVEL;
    Ref<GlobalBool> showTuto;
    Ref<GlobalBool> useGridStepToBonus;
    // Is 5 with bonus levels and -1 without.
    Ref<GlobalInt> totalStepsToBonus;
    // Levels that share a palette: 5 or 1.
    Ref<GlobalInt> colorManagerColorFrequencyChange;
    Ref<LevelManagerInterface> _levelManager;

    void OnCreated() override;
    void StartStep() override;
    void UpdateCohort() override;

    /// Whether a quest flag is on and its level has been reached.
    bool canShowQuestButton() const;
    /// Gives the derived settings their start values.
    void ResetGlobalVariableABTest();

private:
    // Uses the assigned _levelManager where the base goes through LevelManagerInterface::instance.
    void InitLevelManager() override;
    Routine BecomeReady();
    // Const, yet it changes settings and flags, because it writes through references to shared
    // assets.
    void DeriveLevelSettings() const;
    void DeriveShopSettings();
    void DeriveSkipOffers() const;
    void SetFirstSkinPrice(int price);
    void SetChestRoomMessage(const std::string& message);
};

}  // namespace Zelmor
