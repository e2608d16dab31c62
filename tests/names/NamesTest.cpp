/*
 * Checks how nicknames and flags are built, handed out and shown on a racer's label. The manager
 * fills a name list that the static getters of Nickname share, so the tests depend on what was
 * drawn before and use Restart to begin another run. Flags come from a text of country codes that
 * is parsed against a list of sprites.
 */
#include <span>

#include "engine/canvas/text/Text.h"
#include "engine/scene/Resources.h"
#include "framework/services/TXLocalizationManager.h"
#include "names/FlagAndNicknameInGame.h"
#include "names/FlagsSO.h"
#include "names/Nickname.h"
#include "names/NicknameManager.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;
using Names = std::vector<std::string>;

class NamesTest : public EngineTest {
protected:
    // Gives the manager two authored names, lets it run for a frame and returns a copy of the
    // shared list as it then stands, which need not be those two.
    Names StartManager() {
        TXLocalizationManager::CheckIfEnglishOrChineseOrJapanese();
        Spawn<NicknameManager>()->nicknames = Resources::Create<GlobalListString>("Names", Names{"Ada", "Bo"});
        RunFrames(1);
        return Nickname::nicknames->value;
    }

    static Ref<FlagsSO> MakeFlags(const std::string& text, const Names& spriteNames) {
        const auto flags = Resources::Create<FlagsSO>("Flags");
        flags->textFile = text;
        for (const std::string& name : spriteNames)
            flags->spriteList.emplace_back(std::make_shared<Sprite>())->name = name;
        // Parsing needs both the text and the sprites, so it comes after they are set.
        flags->ParseFlagList();
        return flags;
    }
};

TEST_F(NamesTest, TheFirstRunShufflesTheTablesAndLaterRunsRotateTheAuthoredList) {
    const Names built = StartManager();
    ASSERT_EQ(built.size(), 3275);
    // Entries 138 to 275 hold all of customs1 in some order. The next check shows that the first
    // 138 entries are not the same sequence.
    EXPECT_THAT(std::span(built).subspan(138, 138), UnorderedElementsAreArray(Nickname::Tables().customs1));
    EXPECT_FALSE(std::equal(built.begin(), built.begin() + 138, built.begin() + 138));

    Restart();
    StartManager();
    // A braced list evaluates its elements from left to right, so the three draws have a fixed
    // order, and with two names the third comes back to the first.
    EXPECT_THAT((Names{Nickname::GetRandomName(), Nickname::GetRandomName(), Nickname::GetRandomName()}),
                ElementsAre("Ada", "Bo", "Ada"));
}

TEST_F(NamesTest, JapanesePlayersGetTheirOwnListAndKeepTheirLanguage) {
    // Set before the restart, so that the new run starts with this locale.
    settings.device.locale = "ja";
    Restart();
    EXPECT_THAT(StartManager(), UnorderedElementsAreArray(Nickname::Tables().customs1Japanese));
    EXPECT_TRUE(TXLocalizationManager::isJapanese());
}

TEST_F(NamesTest, TheScriptGettersShareOneCounter) {
    EXPECT_EQ(Nickname::GetRandomKoreanName(), Nickname::Tables().customsKOREAN[0]);
    // The Korean getter took entry 0 and moved the counter on, so the Japanese one begins at entry
    // 1.
    EXPECT_EQ(Nickname::GetRandomJapaneseName(), Nickname::Tables().customs1Japanese[1]);
}

TEST_F(NamesTest, FlagsAreFoundByCodeAndABrokenTextChangesNothing) {
    const auto flags = MakeFlags("flag-xx flag-fr flag-de", {"France", "Germany"});
    EXPECT_EQ(flags->GetFlagFromCountry("de"), "Germany");
    EXPECT_THAT(flags->GetFlagFromCountry("xx"), testing::AnyOf("France", "Germany"));

    const ExpectedLog expected("ends before its last country code");
    // The text breaks off after its last "flag-". The complete code "it" before it must not be
    // taken either: the lists keep what the first parse left.
    flags->textFile = " flag-it flag-";
    flags->spriteList.clear();
    flags->ParseFlagList();
    EXPECT_THAT(flags->countries, ElementsAre("fr", "de"));
    EXPECT_THAT(flags->stringList, ElementsAre("France", "Germany"));
}

TEST_F(NamesTest, ALabelDoesWithoutNamesAndFlagsAndStopsFollowingADestroyedRacer) {
    const auto racer = SceneObject::Create("Racer");
    racer->SetPosition({1, 0, 5});
    const auto label = Spawn<FlagAndNicknameInGame>();
    label->_flags = MakeFlags("", {});
    label->nicknameText = label->Owner().AddComponent<Text>();
    for (int roll = 0; roll <= 100; ++roll) EXPECT_EQ(label->INIT(racer)->nicknameText->GetText(), "");

    label->ONUpdate();
    DestroyImmediate(racer);
    label->ONUpdate();
    // The first update put the label 3.5 above the racer at (1, 0, 5); the update after the
    // racer's destruction must leave it there.
    EXPECT_EQ(label->Owner().Position(), Vector3(1, 3.5F, 5));
}

}  // namespace
}  // namespace Zelmor
