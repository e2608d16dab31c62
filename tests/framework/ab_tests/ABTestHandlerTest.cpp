/*
 * Starts the game with flags on the command line and checks what the handler makes of them: test
 * values, settings derived from them, shop prices and game-over offers. Each case launches afresh
 * and then has the handler update its cohort directly, so the results are there without waiting.
 * One test changes the registry by hand and updates again.
 */
#include "engine/core/Errors.h"
#include "engine/scene/Resources.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "items/payments/PaymentCurrency.h"
#include "support/JourneyTest.h"
#include "ui/panels/UIPanelGameOver.h"

namespace Zelmor {
namespace {

class ABTestHandlerTest : public JourneyTest {
protected:
    /// Boots only as far as the handler, and spares it the wait.
    ABTestHandler& Derive(const std::string& options) {
        Launch(options);
        driver->WaitUntil([] { return static_cast<bool>(ABTestHandler::instance); }, 3);
        ABTestHandler::instance->UpdateCohort();
        // Belongs to the current launch, so use it before the next call of Derive.
        return *ABTestHandler::instance;
    }
};

TEST_F(ABTestHandlerTest, TheShippedFlagsGiveTheChestRoomAndQuestsAndNoRunningTestIsOn) {
    const ABTestHandler& handler = Derive("");
    EXPECT_EQ(Count(handler.abTests->allABTests), 60);
    EXPECT_TRUE(handler.CHEST_ROOM() && handler.PROGRESSION_SKIN_END() && *ABTestHandler::QUESTS);
    EXPECT_TRUE(handler.Activate_ChestRoomSubCat->value);
    for (const auto& test : handler.abTests->GetRunningAbTest()) EXPECT_FALSE(test->value) << test->name;
}

TEST_F(ABTestHandlerTest, FlagsDecideTheLevelListThePalettesAndTheShop) {
    const ABTestHandler& plain = Derive("--flag LVL_MANAGER_2_NO_BONUS=1 --flag DECOR=0 --flag NO_SHOP=1");
    EXPECT_FALSE(plain.BONUS_LEVEL->value);
    // -1 goes with the bonus level being off, in place of a number of steps.
    EXPECT_EQ(plain.totalStepsToBonus->value, -1);
    EXPECT_EQ(plain.colorManagerColorFrequencyChange->value, 1);
    EXPECT_FALSE(plain.Activate_ChestRoomSubCat->value);

    const ABTestHandler& other =
        Derive("--flag NO_LVL1_2=1 --flag CONTRE_LVLMG3_PROGSKIN=1 --flag CHANGE_COLOR_EVERY_LEVEL=1");
    EXPECT_TRUE(other.showTuto->value && !other.TUTO_LEVEL->value);
    EXPECT_TRUE(other.CHEST_ROOM() && !other.PROGRESSION_SKIN_END());
    // Go by the value, not the flag's name: it is 5 here and 1 in the first launch.
    EXPECT_EQ(other.colorManagerColorFrequencyChange->value, 5) << "The scenery holds its palette";
}

TEST_F(ABTestHandlerTest, FlagsReachTheShopsPricesAndTheGameOverOffers) {
    struct Case {
        const char* flags;
        double firstSkinPrice;
        const char* chestRoomMessage;
        bool skipsWithVideo;
    };
    // The two cases set their flags to opposite values, and each result must follow, except the
    // offer without a video, which stays off in both.
    for (const Case& test : {
             Case{"--flag NEW_END=0 --flag CHEST_ROOM=0 --flag PROG_SKIN_END_AND_CHEST=0"
                  " --flag SKIP_LVL_WITH_RV_WHEN_LOSE=0",
                  150, "", false},
             Case{"--flag NEW_END=1 --flag CHEST_ROOM=1 --flag SKIP_LVL_WITH_RV_WHEN_LOSE=1", 200,
                  "Collect in chest room", true},
         }) {
        Derive(test.flags);
        // Loaded after Derive, so the asset shows what this launch put into it.
        EXPECT_EQ(Resources::Load<PaymentCurrency>("Data/Payments/Coins")->cost, test.firstSkinPrice) << test.flags;
        EXPECT_EQ(Resources::Load<PaymentChestRoom>("Data/Payments/Chest Room")->message, test.chestRoomMessage);
        EXPECT_EQ(UIPanelGameOver::canSkipLevelWithRvAtGameOverWithRV(), test.skipsWithVideo);
        EXPECT_FALSE(UIPanelGameOver::canSkipLevelWithRvAtGameOverWithoutRV());
    }
}

TEST_F(ABTestHandlerTest, StatusWordsSettleRunningTestsAndTheContreSwitchOverrulesThem) {
    ABTestHandler& handler = Derive("");
    TXABTests& registry = *handler.abTests;
    handler.SKYBOX.asset()->textInfo = "VALIDATED";
    handler.DECOR_2.asset()->textInfo = "INACTIVE";
    // The words are matched by case: in lower case this one settles nothing, so the test still
    // counts as running and stays off.
    handler.CORNER_45.asset()->textInfo = "validated";
    // The empty entry must be skipped without ending the pass over the list.
    registry.ToDisableIfContreABTest = {nullptr, handler.JETPACK.asset()};
    handler.CONTRE_ABTEST->value = true;
    // The words and the switch take effect only through this update.
    handler.UpdateCohort();
    EXPECT_TRUE(handler.SKYBOX());
    EXPECT_FALSE(handler.DECOR_2() || handler.CORNER_45() || handler.JETPACK());
    EXPECT_THAT(registry.RunningABTestsForQuennet(), testing::Contains("CORNER_45"));
    EXPECT_THAT(registry.RunningABTestsForQuennet(), testing::Each(testing::Not(testing::AnyOf("SKYBOX", "DECOR_2"))));
}

TEST_F(ABTestHandlerTest, AnUnknownFlagStopsTheStart) {
    // A misspelt flag ends the launch with an error, so a typing slip cannot pass for a default.
    EXPECT_THROW(Launch("--flag JETPAK=1"), StartupError);
}

}  // namespace
}  // namespace Zelmor
