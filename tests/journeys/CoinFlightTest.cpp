/*
 * Stops the game at many moments around a payout and checks after a relaunch that the coins were
 * paid exactly once. Each case starts on an empty save folder with a known balance, earns or is
 * owed some coins, runs the commands of an ending and launches again. The expected sum is always
 * the coins from before plus what was earned, times five where a video was watched to its end.
 */
#include <filesystem>

#include <fmt/core.h>

#include "framework/storage/BinaryPrefs.h"
#include "rewards/skin_progression/SkinProgressionManager.h"
#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

/// Coins on their way to the counter are paid once, whatever stops the game while they fly.
class CoinFlightTest : public JourneyTest {
protected:
    // One way for a run to end. Commands without a kill leave the game running, and End then quits
    // it.
    struct Ending {
        const char* name;
        const char* commands;  // from the claim
    };

    /// Several moments of a flight, ended by a focus loss and a crash or by a quit; the last two let it land.
    static constexpr Ending kEndings[] = {
        {"crash at once", "wait 0.3; focus 0; kill"},
        {"crash as they pop", "wait 1; focus 0; kill"},
        {"crash as they land", "wait 1.8; focus 0; kill"},
        {"crash near the end", "wait 2.4; focus 0; kill"},
        {"quit", "wait 0.3"},
        {"away and back", "wait 1; focus 0; focus 1; wait 6"},
        {"landed", "wait 6"},
    };

    /// On an empty save folder.
    void StartOver() {
        // The game has to quit first, or it could still write into the folder that is being
        // emptied.
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(saveFolder.Path())) remove_all(entry.path());
    }

    void End(const Ending& ending) {
        Do(ending.commands);
        Quit();
    }

    // Callers pass no coins in the options, so the balance shown comes from the save.
    int CoinsAfterRelaunch(const std::string& options = "") {
        Launch(options);
        return Do("until ready; state")["coins"];
    }
};

TEST_F(CoinFlightTest, TheCoinsOfAWonLevelArePaidOnceWhenTheGameStopsDuringTheirFlight) {
    // With "none" the plain claim is tapped. With "watch" the video multiplies the coins, and the
    // wait of 3 lets it finish before the ending begins.
    const struct {
        const char* videos;
        const char* claim;
        int multiplier;
    } claims[] = {{"none", "tap Claim", 1}, {"watch", "tap ClaimX5; wait 3", 5}};
    for (const auto& claim : claims) {
        for (const Ending& ending : kEndings) {
            SCOPED_TRACE(fmt::format("{}, {}", claim.claim, ending.name));
            StartOver();
            Launch(fmt::format("--level 3 --coins 100 --videos {}", claim.videos));
            const int earned = Do("until ready; race tidy")["levelCoins"];
            // With nothing earned, coins paid twice or not at all would go unnoticed.
            ASSERT_GT(earned, 0);
            Do(fmt::format("wait 3; {}", claim.claim));
            End(ending);
            // If the level earned 20, the plain claim leaves 120 and the video 200, whichever
            // ending was used.
            EXPECT_EQ(CoinsAfterRelaunch(), 100 + claim.multiplier * earned);
        }
    }
}

TEST_F(CoinFlightTest, TheCoinsOfAWonLevelAreOwedFromTheWinOnWhateverBecomesOfTheClaim) {
    // The plain coins are owed from the win on, so even a run that ends before a tap pays them
    // once. Only a video watched to its end makes it five times; one cut off or closed early
    // leaves it at one.
    const struct {
        const char* name;
        const char* videos;
        const char* commands;  // from the claim screen
        int multiplier;
    } cases[] = {
        {"crash before a tap", "watch", "focus 0; kill", 1},
        {"quit before a tap", "watch", "wait 0.5", 1},
        {"away and back, then claim", "none", "focus 0; focus 1; tap Claim; wait 6", 1},
        {"crash during the video", "watch", "tap ClaimX5; wait 1.5; focus 0; kill", 1},
        {"quit during the video", "watch", "tap ClaimX5; wait 1.5", 1},
        {"video closed early, then claim", "skip", "tap ClaimX5; wait 2; tap NoThanks; wait 6", 1},
        {"away and back, then the video", "watch", "focus 0; focus 1; tap ClaimX5; wait 9", 5},
        {"away and back, then a crash after the video", "watch",
         "focus 0; focus 1; tap ClaimX5; wait 3.3; focus 0; kill", 5},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        StartOver();
        Launch(fmt::format("--level 3 --coins 100 --videos {}", each.videos));
        const int earned = Do("until ready; race tidy")["levelCoins"];
        ASSERT_GT(earned, 0);
        Do("wait 3");
        // The commands run from the claim screen, which the wait of 3 has brought up.
        End({each.name, each.commands});
        Launch();
        const Json state = Do("until ready; state");
        // The win counts even where nothing was claimed.
        EXPECT_EQ(state["level"], 4);
        EXPECT_EQ(state["coins"], 100 + each.multiplier * earned);
    }
}

TEST_F(CoinFlightTest, OfflineCoinsArePaidOnceWhenTheGameStopsDuringTheirFlight) {
    const struct {
        const char* claim;
        int multiplier;
    } claims[] = {{"tap OfflineClaim", 1}, {"tap OfflineX5; wait 3", 5}};
    for (const auto& claim : claims) {
        for (const Ending& ending : kEndings) {
            SCOPED_TRACE(fmt::format("{}, {}", claim.claim, ending.name));
            StartOver();
            // The clock is set by hand, so that the time away is known exactly.
            Launch("--level 3 --coins 40 --now 2026-03-10T18:00:00");
            // The upgrade takes all 40 coins, so the balance at the end is made of offline coins
            // alone.
            Do("until ready; wait 1; tap Upgrade Offline Earnings; wait 1");
            Quit();
            // The 30 seconds beyond ten hours leave room for the time spent in the first run, so
            // that ten whole hours have passed since it ended.
            constexpr const char* kTenHoursLater = "--level 3 --now 2026-03-11T04:00:30";
            Launch(kTenHoursLater);
            Do(fmt::format("until ready; wait 1; {}", claim.claim));
            End(ending);
            // The relaunch is given the same time again, so no further hours are added: 10 for the
            // plain claim, 50 with the video.
            EXPECT_EQ(CoinsAfterRelaunch(kTenHoursLater), claim.multiplier * 10) << "ten hours at a coin an hour";
        }
    }
}

TEST_F(CoinFlightTest, AFullSkinBarPaysTheLevelsCoinsOnceWhenTheGameStopsBeforeItsOffer) {
    for (const Ending& ending :
         {Ending{"crash", "wait 0.5; focus 0; kill"}, Ending{"quit", "wait 0.5"}, Ending{"offer", "wait 4"}}) {
        SCOPED_TRACE(ending.name);
        StartOver();
        Launch("--level 3 --coins 100 --videos none");
        Do("until ready");
        // One step short, so that this win fills the bar.
        BinaryPrefs::SetInt(SkinProgressionManager::SkinProgressionSave, SkinProgressionManager::StepsNeeded - 1);
        const int earned = Do("race tidy")["levelCoins"];
        ASSERT_GT(earned, 0);
        // The progress goes back to 0 when the bar is full. The ending is timed from that moment,
        // before the offer appears in the first two cases.
        ASSERT_TRUE(
            driver->WaitUntil([] { return BinaryPrefs::GetInt(SkinProgressionManager::SkinProgressionSave) == 0; }, 5))
            << "the bar fills";
        End(ending);
        // No ending taps a button, so the level's coins must be paid without a claim.
        EXPECT_EQ(CoinsAfterRelaunch(), 100 + earned);
    }
}

}  // namespace
}  // namespace Zelmor
