/*
 * Checks values that are saved between runs: flags, numbers, lists, the level, the best score and
 * a streak. The keys of the prefs objects join a type part to the last part of the resource path,
 * and lists are stored as text. Some tests write that text directly to see how damage is read, and
 * others check that values are kept within bounds.
 */
#include "engine/scene/Resources.h"
#include "engine/storage/StoredSettings.h"
#include "framework/values/CurrentLevel.h"
#include "framework/values/GlobalPlayerPrefs.h"
#include "framework/values/Score.h"
#include "framework/values/WinLoseRatioManager.h"
#include "support/EngineTest.h"
#include "support/ExpectedLog.h"

namespace Zelmor {
namespace {

using testing::IsEmpty;
using Strings = std::vector<std::string>;
using SavedValuesTest = EngineTest;

constexpr const char* kIntsKey = "GlobalPlayerPrefsLIST<INT>_a";
constexpr const char* kStringsKey = "GlobalPlayerPrefsLIST<STRING>_a";

TEST_F(SavedValuesTest, KeysAndEncodingsAreThoseOfPlayersSaves) {
    Resources::Create<GlobalPlayerPrefsBool>("bools/a")->SetValue(true);
    Resources::Create<GlobalPlayerPrefsInt>("ints/a")->SetValue(7);
    Resources::Create<GlobalPlayerPrefsFloat>("floats/a")->SetValue(0.5F);
    Resources::Create<GlobalPlayerPrefsListInt>("int lists/a")->SetValue({1, 256});
    Resources::Create<GlobalPlayerPrefsListString>("string lists/a")->SetValue({"ab", "c"});
    // After the restart the values are read from StoredSettings itself, which pins both the keys
    // and the stored form.
    Restart();
    EXPECT_EQ(StoredSettings::GetInt("GlobalPlayerPrefsBool_a"), 1);
    EXPECT_EQ(StoredSettings::GetInt("GlobalPlayerPrefsInt_a"), 7);
    EXPECT_EQ(StoredSettings::GetFloat("GlobalPlayerPrefsFloat_a"), 0.5F);
    EXPECT_EQ(StoredSettings::GetString(kIntsKey), "AQEAAAAAAQAA");
    EXPECT_EQ(StoredSettings::GetString(kStringsKey), "AwIB|abc");
}

TEST_F(SavedValuesTest, ListsComeBackWholeAndATooLongTextKeepsTheOldOne) {
    const auto ints = Resources::Create<GlobalPlayerPrefsListInt>("ints/a");
    ints->SetValue({-1, 0, INT_MIN});
    EXPECT_THAT(ints->Value(), testing::ElementsAre(-1, 0, INT_MIN));

    const auto strings = Resources::Create<GlobalPlayerPrefsListString>("strings/a");
    // The bar also occurs as a separator in the stored text, and 255 characters is the greatest
    // length allowed.
    const Strings awkward{"a|b", "", "é😀", std::string(255, 'x')};
    for (const Strings& list : {Strings{}, awkward}) {
        strings->SetValue(list);
        EXPECT_EQ(strings->Value(), list);
    }
    const ExpectedLog refusal("Strings cannot be longer than 255 characters");
    strings->SetValue({std::string(256, 'x')});
    EXPECT_EQ(strings->Value(), awkward);
}

TEST_F(SavedValuesTest, ADamagedListIsLoggedAndReadsAsEmpty) {
    const auto ints = Resources::Create<GlobalPlayerPrefsListInt>("ints/a");
    // The first text is only the start of a stored list and !! is not Base64. The third can be
    // read but holds another type, hence its own message.
    for (const auto& [text, message] : {std::pair{"AQEA", "Corrupt"}, {"!!", "Corrupt"}, {"AwEAAAA=", "not a Int32"}}) {
        const ExpectedLog error(message);
        StoredSettings::SetString(kIntsKey, text);
        EXPECT_THAT(ints->Value(), IsEmpty()) << text;
    }
    const auto strings = Resources::Create<GlobalPlayerPrefsListString>("strings/a");
    // The first text lacks its bar, and the second is one letter short of the AwIB|abc that stands
    // for "ab" and "c".
    for (const auto& [text, message] :
         {std::pair{"AwIB", "Corrupt"}, {"AwIB|ab", "Corrupt"}, {"AQ==|", "not a string"}}) {
        const ExpectedLog error(message);
        StoredSettings::SetString(kStringsKey, text);
        EXPECT_THAT(strings->Value(), IsEmpty()) << text;
    }
}

TEST_F(SavedValuesTest, ALevelBelowOneIsRepaired) {
    const auto level = Resources::Create<CurrentLevel>("record");
    level->m_currentLevel = Resources::Create<GlobalPlayerPrefsInt>("level");
    level->m_currentLevel->SetValue(-3);
    // Reading the level turns -3 into 1 and also writes the 1 back to the stored value.
    EXPECT_EQ(level->currentLevel(), 1);
    EXPECT_EQ(level->m_currentLevel->value(), 1);
}

TEST_F(SavedValuesTest, TheBestScoreOutlivesTheRunInTheFileStore) {
    EXPECT_EQ(BestScore::Get(), 0);
    BestScore::SetValue(40);
    Restart();
    EXPECT_EQ(BestScore::Get(), 40);
}

TEST_F(SavedValuesTest, TheStreakStaysWithinFiveEitherWay) {
    const auto streak = Spawn<WinLoseRatioManager>();
    streak->winLoseRatioSO = Resources::Create<GlobalPlayerPrefsInt>("streak");
    // Each result moves the streak by one, and it carries over from row to row: six wins stop at
    // 5, one loss gives 4, and twelve more stop at -5 instead of -8.
    for (const auto& [wins, times, expected] : {std::tuple{true, 6, 5}, {false, 1, 4}, {false, 12, -5}}) {
        for (int level = 0; level < times; ++level) streak->OnSuccess(level, wins, 0);
        EXPECT_EQ(WinLoseRatioManager::GetRatio(), expected);
    }
}

}  // namespace
}  // namespace Zelmor
