/*
 * Checks services by what they leave behind: journal entries, stored settings, chosen languages
 * and drawn words or numbers. Analytics is spawned into the scene, while the others are called
 * through static functions. The praise test depends on its order, since the locale is set before
 * the restart and the language is picked before the first word is asked for.
 */
#include "engine/scene/Resources.h"
#include "engine/storage/StoredSettings.h"
#include "framework/services/TXAnalytics.h"
#include "framework/services/TXLocalizationManager.h"
#include "framework/utilities/PerfectMessages.h"
#include "framework/utilities/TXRandom.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

using testing::ElementsAre;
using ServicesTest = EngineTest;

TEST_F(ServicesTest, ALostLevelReachesOnlyTheProgressionService) {
    const auto analytics = Spawn<TXAnalytics>();
    analytics->GAME_COUNT = Resources::Create<GlobalPlayerPrefsInt>("games");
    analytics->OnGameStarted(7);
    analytics->OnGameFinished(7, false, 12);
    analytics->OnGameStarted(7);
    analytics->OnGameFinished(7, true, -1);
    EXPECT_THAT(Journaled(JournalKind::Analytics), ElementsAre("game_started", "game_started", "game_finished"));
    EXPECT_THAT(Journaled(JournalKind::Progression), ElementsAre("start", "fail", "start", "complete"));
    EXPECT_EQ(analytics->GAME_COUNT->value(), 2);
    // The second game ends with -1, which must not replace the 12 of the first.
    EXPECT_EQ(StoredSettings::GetFloat("TXQuennet_HighScore"), 12);
}

TEST_F(ServicesTest, TheFirstLanguageThatEitherHintNamesWins) {
    using enum Language;
    // The order of the languages decides, not which hint names them: Korean with a Japanese system
    // gives Japanese, while English beats a French system. German with Other falls back to
    // English.
    for (const auto& [table, system, chosen] : {std::tuple{"English", French, English},
                                                {"Chinese (Simplified)", Other, Chinese},
                                                {"Afrikaans", Korean, French},
                                                {"Korean", Japanese, Japanese},
                                                {"German", Other, English}}) {
        EXPECT_EQ(TXLocalizationManager::ChooseLanguage(table, system), chosen) << table;
    }
}

TEST_F(ServicesTest, PraiseComesInTurnInThePlayersLanguage) {
    settings.device.locale = "fr";
    Restart();
    TXLocalizationManager::CheckIfEnglishOrChineseOrJapanese();
    EXPECT_EQ(PerfectMessages::GetPerfectMessage(), "super");
    // Calls 2 to 11 give other words and call 12 is "super" again, so a round is eleven words
    // long.
    for (int word = 1; word < 11; ++word) EXPECT_NE(PerfectMessages::GetPerfectMessage(), "super");
    EXPECT_EQ(PerfectMessages::GetPerfectMessage(), "super");
    EXPECT_EQ(TXLocalizationManager::Translate("no such term"), "no such term");
}

TEST_F(ServicesTest, ABagGivesEachNumberOnceWhateverOtherBagsDo) {
    // Numbers run from 0 to 100, hence 101 counters and 101 draws.
    std::vector<int> timesDrawn(101);
    for (int draw = 0; draw < 101; ++draw) {
        ++timesDrawn.at(TXRandom::GetRandom100("one"));
        TXRandom::GetRandom100("other");
    }
    EXPECT_THAT(timesDrawn, testing::Each(1));
}

}  // namespace
}  // namespace Zelmor
