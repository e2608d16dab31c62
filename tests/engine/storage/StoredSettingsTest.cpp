/*
 * Writes settings, restarts the engine and reads them back, also with damaged files and failing
 * reads. A restart saves and loads the settings, so what is read after it has been through the
 * file. A file that cannot be used is kept under another name and the run goes on without its
 * values.
 */
#include "engine/storage/StoredDate.h"
#include "engine/storage/StoredSettings.h"
#include "support/EngineTest.h"
#include "support/ExpectedLog.h"
#include "support/Files.h"

namespace Zelmor {
namespace {

using StoredSettingsTest = EngineTest;

TEST_F(StoredSettingsTest, ValuesSurviveARestartAndAnUnreadableFileIsSetAside) {
    StoredSettings::SetBool("bool", true);
    StoredSettings::SetFloat("float", 2);
    Restart();
    EXPECT_EQ(StoredSettings::GetInt("bool"), 1);
    EXPECT_EQ(StoredSettings::GetFloat("float"), 2);
    // A float is not converted for GetInt; the default comes back.
    EXPECT_EQ(StoredSettings::GetInt("float", 9), 9);

    // Cut off after the comma, so it is no longer valid JSON.
    Overwrite(saveFolder.Path() / "settings.json", "{\"bool\": 1,");
    const ExpectedLog notice("settings.json");
    Restart();
    EXPECT_FALSE(StoredSettings::HasKey("bool"));
    EXPECT_EQ(BytesOf(saveFolder.Path() / "settings.json.unreadable"), "{\"bool\": 1,");
}

TEST_F(StoredSettingsTest, AReadThatFailsForAMomentLosesNothingAndOneThatKeepsFailingKeepsTheOldFile) {
    StoredSettings::SetInt("level", 7);
    StoredSettings::Save();
    int failuresLeft = 0;
    // Counts down on reads of settings.json alone, so other files and other operations go through.
    settings.fileFaults = [&](FileOperation operation, std::string_view name) {
        const bool fails = operation == FileOperation::Read && name == "settings.json" && failuresLeft > 0;
        failuresLeft -= fails ? 1 : 0;
        return fails ? EIO : 0;
    };

    // Two failures are overcome by trying again; 1000 outlast the attempts.
    failuresLeft = 2;
    Restart();
    EXPECT_EQ(StoredSettings::GetInt("level"), 7);

    failuresLeft = 1000;
    {
        const ExpectedLog failure("Cannot read");
        Restart();
    }
    EXPECT_FALSE(StoredSettings::HasKey("level"));
    failuresLeft = 0;
    StoredSettings::SetInt("level", 1);
    StoredSettings::Save();
    // Saving new values must not cost the old ones: the earlier file is still there under its new
    // name.
    EXPECT_THAT(BytesOf(saveFolder.Path() / "settings.json.unreadable"), testing::HasSubstr("level"));
}

TEST_F(StoredSettingsTest, ManyNewKeysOfAnyLengthKeepTheirValuesThroughSavesAndARestart) {
    std::vector<std::string> keys{"", std::string(100, 'k')};
    for (int index = 0; index < 20; ++index) keys.push_back("key " + std::to_string(index));
    for (int index = 0; index < Count(keys); ++index) {
        StoredSettings::SetInt(keys[index], index);
        // Saves at 0, 7, 14 and 21, so keys are added both before and after a write.
        if (index % 7 == 0) StoredSettings::Save();
    }
    StoredSettings::SetString("text", "a value");
    // Replaces the integer 1 under this key with a float, which is why the loop below begins at 2.
    StoredSettings::SetFloat(keys[1], 0.5F);
    for (const bool isRestarted : {false, true}) {
        if (isRestarted) Restart();
        for (int index = 2; index < Count(keys); ++index) EXPECT_EQ(StoredSettings::GetInt(keys[index]), index);
        // The default of -1 tells the stored 0 from a missing key.
        EXPECT_EQ(StoredSettings::GetInt(keys[0], -1), 0);
        EXPECT_EQ(StoredSettings::GetFloat(keys[1]), 0.5F);
        EXPECT_EQ(StoredSettings::GetString("text"), "a value");
        EXPECT_FALSE(StoredSettings::HasKey(std::string(48, ' ')));
    }
}

TEST_F(StoredSettingsTest, DatesHaveTheirTwoEncodingsAndAnythingElseIsNoDate) {
    const DateTime date(2026, 3, 10, 18);  // an hour ahead of UTC
    StoredDate::SetBinary("binary", date);
    StoredDate::SetOle("ole", date);
    // The minus comes from the top bit, which marks local time; the rest counts ticks of 100 ns up
    // to 17:00 UTC.
    EXPECT_EQ(StoredSettings::GetString("binary"), "-8584284448854775808");
    // Days with a fraction: 18 of 24 hours are 0.75.
    EXPECT_EQ(StoredSettings::GetString("ole"), "46091.75");
    EXPECT_EQ(StoredDate::GetBinary("binary"), date);
    StoredSettings::SetString("ole", "46091,75");
    EXPECT_EQ(StoredDate::GetOle("ole"), date);

    // The last two numbers parse in part or in full but are no dates: one has a space inside, the
    // other is 2^62 - 1 ticks, beyond the year 9999.
    for (const char* text : {"", "soon", "nan", "1e300", "46 091.75", "4611686018427387903"}) {
        StoredSettings::SetString("date", text);
        EXPECT_FALSE(StoredDate::GetBinary("date")) << text;
        EXPECT_FALSE(StoredDate::GetOle("date")) << text;
    }
}

}  // namespace
}  // namespace Zelmor
