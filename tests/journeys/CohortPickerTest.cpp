/*
 * Opens the hidden cohort picker by repeated taps, confirms a choice and checks that the game
 * boots again with its progress intact. The fixture starts at a known level and balance, and
 * Confirm carries a test across the restart until the game is ready. One test compares the game
 * before and after and then plays on, and the other confirms with no cohort to choose from.
 */
#include "engine/storage/StoredSettings.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "framework/ab_tests/TXABTests.h"
#include "framework/feedback/SoundManager.h"
#include "framework/flow/FadeManager.h"
#include "framework/services/TXQuennet.h"
#include "items/ItemManager.h"
#include "race/GameManager.h"
#include "race/effects/TXPoolManager.h"
#include "rewards/coins/RewardManager.h"
#include "support/JourneyTest.h"
#include "ui/IMenuManager.h"
#include "ui/buttons/UIButtonStart.h"
#include "ui/cohort_picker/ButtonABTest.h"

namespace Zelmor {
namespace {

using testing::Contains;
using testing::Not;

class CohortPickerTest : public JourneyTest {
protected:
    void SetUp() override {
        Launch("--level 2 --coins 321 --flag DAILY_GIFT=0");
        Do("until ready; wait 1");
    }

    void TapCorner(int times) {
        for (int tap = 0; tap < times; ++tap) Do("tap CohortPicker");
    }

    // The wait is needed because a tap right after the picker opens is not taken as a
    // confirmation. The phase is read at once, while the restart is still in its boot.
    void Confirm() {
        Do("wait 1.1; tap CohortPicker");
        EXPECT_EQ(State()["phase"], "boot");
        Do("until ready; wait 1");
    }
};

TEST_F(CohortPickerTest, AConfirmedChoiceRestartsTheGameWithItsProgress) {
    Do("tap Settings; wait 0.6; tap Sound; tap Settings; wait 0.6");
    TapCorner(10);
    EXPECT_THAT(Buttons(), Not(Contains("NextCohort")));
    // The eleventh tap opens the picker, and the ten before it show nothing.
    TapCorner(1);
    EXPECT_THAT(Buttons(), Not(Contains("CohortPicker"))) << "A twelfth hasty tap must not confirm";
    Do("tap NextCohort; wait 0.3; tap NextCohort");
    // Taken before the restart, to be held against the new state below.
    const Json before = State();
    // Kept so that the old interface can be told from its successor: it tests false once its
    // object is destroyed, even though a new root stands in its place.
    const Ref<IMenuManager> oldRoot = IMenuManager::instance;
    Confirm();
    EXPECT_FALSE(oldRoot);
    // Each one has to be set again by the new run. The names tell which is missing when a check
    // fails.
    const std::pair<const char*, bool> singletons[] = {
        {"interface root", static_cast<bool>(IMenuManager::instance)},
        {"start button", static_cast<bool>(UIButtonStart::instance)},
        {"fade", static_cast<bool>(FadeManager::instance)},
        {"sound", static_cast<bool>(SoundManager::instance)},
        {"effect pools", static_cast<bool>(TXPoolManager::instance)},
        {"race", static_cast<bool>(GameManager::instance)},
        {"rewards", static_cast<bool>(RewardManager::instance)},
        {"items", static_cast<bool>(ItemManager::Instance)},
        {"publisher", static_cast<bool>(TXQuennet::instance)},
        {"cohorts", static_cast<bool>(ABTestHandler::instance)},
    };
    for (const auto& [name, isAlive] : singletons) EXPECT_TRUE(isAlive) << name;
    // The first tap on NextCohort chose index 0 and the second index 1.
    EXPECT_EQ(StoredSettings::GetString("ABCohort"), TXABTests::instance->GetRunningAbTest().at(1)->name);
    for (const char* key : {"level", "coins", "skin"}) EXPECT_EQ(State()[key], before.at(key)) << key;

    // The leading "events" clears the record, so the coin sounds looked for below belong to this
    // race.
    EXPECT_EQ(Do("events; race tidy")["phase"], "won");
    EXPECT_EQ(Do("advance; state")["level"], 3);
    EXPECT_THAT(Events("sound", "SOUND COIN"), Not(testing::IsEmpty()));
    EXPECT_FALSE(FadeManager::IsCovering()) << "the fade that brought the next level has gone";
}

TEST_F(CohortPickerTest, WithNothingChosenThePlayersOwnCohortIsKept) {
    const std::string own = ABTestHandler::GetPlayerTestGroup();
    // With no tests left, NextCohort has nothing to move to and shows a text that says so.
    TXABTests::instance->RunningABTests.clear();
    TapCorner(11);
    Do("wait 1.1; tap NextCohort");
    EXPECT_THAT(Texts(), Contains(std::string(ButtonValidateABTest::kNothingToChoose)));
    Confirm();
    // The fallback "unset" keeps a missing entry from passing for a cohort with an empty name.
    EXPECT_EQ(StoredSettings::GetString("ABCohort", "unset"), own);
}

}  // namespace
}  // namespace Zelmor
