/*
 * Checks that saved progress survives failing disks, sudden kills and nonsensical files. The tests
 * share one pattern: play to get a good save folder, copy it as a map of names to bytes, disturb
 * the game, then launch again and compare files or progress. The fileFaults hook decides the
 * result of each file operation by returning an errno value, or 0 to let it go ahead. Since
 * launching the game can itself change the folder, the copy is put back before each disturbed run
 * that is compared with it byte for byte.
 */
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <random>
#include <set>

#include "framework/storage/Nrbf.h"
#include "support/Files.h"
#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

/// File name to contents, for the saves alone: the local analytics log is no save, and a temporary file is not read.
using FolderContents = std::map<std::string, std::string>;

FolderContents ContentsOf(const std::filesystem::path& folder) {
    FolderContents contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (!name.starts_with("analytics") && !name.ends_with(".tmp")) contents[name] = BytesOf(entry.path());
    }
    return contents;
}

// Empties the folder first, including the logs and temporary files that ContentsOf leaves out, so
// nothing from a previous run leaks into the next.
void Restore(const std::filesystem::path& folder, const FolderContents& contents) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove(entry.path());
    for (const auto& [name, bytes] : contents) Overwrite(folder / name, bytes);
}

/// Takes in what the save folder logs when the disk fails, and counts it.
class DiskFailures {
public:
    int Count() const { return count; }

private:
    int count = 0;
    // Declared after count because the callback writes to it: members are built in order and
    // destroyed in reverse, so count exists for as long as the tap does. Only errors starting with
    // "Cannot " are counted and answered with true.
    LogTap tap{[this](LogLevel level, std::string_view message) {
        const bool isDiskFailure = level == LogLevel::Error && message.starts_with("Cannot ");
        count += isDiskFailure ? 1 : 0;
        return isDiskFailure;
    }};
};

// Whole values are compared only where nothing may change; elsewhere the fields are compared one
// by one, since progress may also have grown.
struct Progress {
    int level = 0;
    int coins = 0;
    bool operator==(const Progress&) const = default;
};

class SaveSafetyTest : public JourneyTest {
protected:
    const std::filesystem::path& Folder() const { return saveFolder.Path(); }

    /// What a new run finds, up to its first race.
    Progress ProgressFound() {
        Launch();
        const Json state = Do("until ready; state");
        Quit();
        return {state["level"], state["coins"]};
    }

    // The folder is read after Quit, so it includes whatever the game saves on its way out.
    FolderContents PlayALevel() {
        Launch();
        Do("until ready; race tidy; advance");
        Quit();
        return ContentsOf(Folder());
    }
};

/// Whether a failed file operation is the last that the run makes, as when the power goes, or the only one.
enum class Fault { PullsThePlug, FailsOnce };

void PrintTo(Fault fault, std::ostream* out) {
    *out << (fault == Fault::PullsThePlug ? "PullsThePlug" : "FailsOnce");
}

class FaultySaveTest : public SaveSafetyTest, public testing::WithParamInterface<Fault> {};

// Runs the same won level again and again, with the fault at a different file operation each time.
// A first run without faults supplies the number of operations, the final files and each version
// written on the way, against which the later runs are judged.
TEST_P(FaultySaveTest, AFailureAtAnyFileOperationOfASaveLeavesEachFileOldOrNew) {
    const FolderContents before = PlayALevel();
    const Progress saved = ProgressFound();
    Restore(Folder(), before);

    // The faults strike only in the save of a won level, and in any after it.
    const bool pullsThePlug = GetParam() == Fault::PullsThePlug;
    // Empty means that the hook neither fails nor counts anything, as during launches, races and
    // the checks between runs.
    std::optional<int> faultAt;
    int operations = 0;
    std::map<std::string, std::set<std::string>> written;  // each version of each file, as it is renamed into place
    fileFaults = [&](FileOperation operation, std::string_view name) {
        if (!faultAt) return 0;
        const std::filesystem::path temporary = Folder() / (std::string(name) + ".tmp");
        if (operation == FileOperation::Rename && std::filesystem::exists(temporary)) {
            // Read just before the rename, while the temporary file still holds the bytes about to
            // take the final name. A file can be replaced several times in one save, hence a set
            // of versions.
            written[std::string(name)].insert(BytesOf(temporary));
        }
        const int index = operations++;
        // With the fault at 4, PullsThePlug fails operations 4, 5, 6 and so on, while FailsOnce
        // fails 4 and lets 5 through.
        return index == *faultAt || (pullsThePlug && index > *faultAt) ? EIO : 0;
    };
    // The counter is zeroed and the fault armed only after the race is won, so operation 0 is the
    // first one made from "advance" onwards. Disarming at the end lets the next launch read the
    // folder without faults.
    const auto winThenQuit = [&](std::optional<int> fault) {
        Restore(Folder(), before);
        Launch();
        Do("until ready; race tidy");
        operations = 0;
        faultAt = fault;
        Do("advance");
        Quit();
        faultAt.reset();
    };

    // No operation gets as far as this index, so the run counts them all and fails none.
    winThenQuit(std::numeric_limits<int>::max());
    const int count = operations;
    const FolderContents after = ContentsOf(Folder());
    const auto versions = std::move(written);
    // Guards the loop below, which would pass without checking anything if the hook were never
    // called.
    ASSERT_GT(count, 10);
    ASSERT_GT(ProgressFound().level, saved.level);

    // The tests fail every third operation; the soak fails them all.
    const int stride = std::getenv("ZELMOR_EVERY_FAULT") ? 1 : 3;
    // With a stride of 3 the two faults strike different operations: 0, 3, 6 and on for the pulled
    // plug, 1, 4, 7 and on for the single failure.
    for (int index = pullsThePlug ? 0 : 1; index < count; index += stride) {
        const std::string fault = fmt::format("a fault at file operation {} of {}", index, count);
        {
            // The inner block ends the tap before the later launch, so only errors from the faulty
            // run are taken in and counted.
            const DiskFailures failures;
            winThenQuit(index);
            EXPECT_GT(failures.Count(), 0) << fault;
        }
        const FolderContents found = ContentsOf(Folder());
        for (const auto& [name, bytes] : found) {
            const bool isOld = before.contains(name) && before.at(name) == bytes;
            // A version from the middle of the save counts as new too, since the run may stop
            // between two replacements of the same file.
            const bool isNew = versions.contains(name) && versions.at(name).contains(bytes);
            EXPECT_TRUE(isOld || isNew) << name << " is neither old nor new after " << fault;
        }
        // The loop above sees only files that exist, so a file that vanished has to be looked for
        // from the old set.
        for (const auto& [name, bytes] : before) EXPECT_TRUE(found.contains(name)) << name << " is lost by " << fault;
        // A single failure is made good by the save as the game quits.
        if (!pullsThePlug) {
            EXPECT_EQ(found, after) << fault;
        }
        const Progress progress = ProgressFound();
        // Either the old or the new save may be found, so progress may stand still but not go
        // back.
        EXPECT_GE(progress.level, saved.level) << fault;
        EXPECT_GE(progress.coins, saved.coins) << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultySaveTest, testing::Values(Fault::PullsThePlug, Fault::FailsOnce),
                         testing::PrintToStringParamName());

TEST_F(SaveSafetyTest, ARunKilledAtAnyMomentLosesNothingSavedBeforeIt) {
    // The fixed seed gives the same sequence of levels and waits in each execution, so a failure
    // can be repeated.
    std::mt19937 random(12);
    Progress saved = ProgressFound();
    for (int run = 0; run < 12; ++run) {
        Launch(fmt::format("--seed {}", run + 1));
        // Both ends are included: 0, 1 or 2 levels are played before the kill.
        const int levels = std::uniform_int_distribution(0, 2)(random);
        for (int level = 0; level < levels; ++level) Do("until ready; race sloppy; advance");
        Do(fmt::format("wait {}", std::uniform_real_distribution(0.0, 20.0)(random)));
        // Takes the place of Quit, after a random wait of up to 20 seconds that moves the moment
        // of the kill about.
        driver->Kill();

        const Progress found = ProgressFound();
        EXPECT_GE(found.level, saved.level) << "run " << run;
        EXPECT_GE(found.coins, saved.coins) << "run " << run;
        // The next run is measured against what was really found, so the bar rises with the
        // progress kept.
        saved = found;
    }
    // Without real progress the comparisons above would hold trivially, with the same values found
    // each time.
    EXPECT_GT(saved.level, 3);
    for (const auto& [name, bytes] : ContentsOf(Folder()))
        EXPECT_EQ(name.find("unreadable"), std::string::npos) << name;
}

// Each operation listed in failing returns the errno value in error, and the others go ahead.
struct BrokenDisk {
    const char* name;
    int error;
    std::vector<FileOperation> failing;
    friend void PrintTo(const BrokenDisk& disk, std::ostream* out) { *out << disk.name; }
};

class BrokenDiskTest : public SaveSafetyTest, public testing::WithParamInterface<BrokenDisk> {};

TEST_P(BrokenDiskTest, TheGamePlaysOnLogsItAndTheOldSavesStayWhole) {
    const FolderContents before = PlayALevel();
    const Progress saved = ProgressFound();
    Restore(Folder(), before);

    // Set before Launch, so the disk is already broken while the game starts, and stays so until
    // after Quit.
    fileFaults = [](FileOperation operation, std::string_view) {
        return std::ranges::count(GetParam().failing, operation) > 0 ? GetParam().error : 0;
    };
    {
        const DiskFailures failures;
        Launch();
        const Json lastWin = Do("until ready; race tidy; advance; race tidy; advance; state");
        // Two wins must still count within the running game although neither can be stored.
        EXPECT_EQ(lastWin["level"], saved.level + 2);
        Quit();
        EXPECT_GT(failures.Count(), 0);
    }
    // Exact equality: no old file may change or vanish, and no new one may appear.
    EXPECT_EQ(ContentsOf(Folder()), before);

    // With the hook removed, a normal launch must find the progress from before the broken run.
    fileFaults = nullptr;
    EXPECT_EQ(ProgressFound(), saved);
}

INSTANTIATE_TEST_SUITE_P(
    Disks, BrokenDiskTest,
    testing::Values(BrokenDisk{"Full", ENOSPC, {FileOperation::Write}},
                    BrokenDisk{
                        "ReadOnly", EROFS, {FileOperation::Create, FileOperation::Rename, FileOperation::Remove}}),
    [](const auto& disk) { return disk.param.name; });

struct AbsurdSave {
    const char* name;
    std::string file;
    std::string contents;
    friend void PrintTo(const AbsurdSave& save, std::ostream* out) { *out << save.name; }
};

std::string SettingsWithLevel(long long level) {
    // Doubled braces are how fmt writes a single one, so level 7 gives
    // {"GlobalPlayerPrefsInt_CurrentLevel": 7}.
    return fmt::format(R"({{"GlobalPlayerPrefsInt_CurrentLevel": {}}})", level);
}

class AbsurdSaveTest : public SaveSafetyTest, public testing::WithParamInterface<AbsurdSave> {};

// Plants one bad file before the launch. The result of the first race is left open; the second
// must be won, which shows that the game is still playable after it has advanced and saved on top
// of the bad value.
TEST_P(AbsurdSaveTest, NeitherCrashesNorHangsAndLeavesARaceToPlay) {
    Overwrite(Folder() / GetParam().file, GetParam().contents);
    Launch();
    const Json state = Do("until ready; race tidy; advance; state");
    EXPECT_GE(state["coins"], 0);
    EXPECT_GE(state["level"], 1);
    EXPECT_EQ(Do("race tidy")["phase"], "won");
}

// NaN compares false with every number, so a plain test such as balance < 0 does not catch it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The cases cover numbers at the limits of their type, values that are not finite, an unknown
// skin, and well-formed data of the wrong kind under a currency's key.
INSTANTIATE_TEST_SUITE_P(
    Saves, AbsurdSaveTest,
    testing::Values(AbsurdSave{"LevelAtTheTopOfInt", "settings.json", SettingsWithLevel(2147483647)},
                    AbsurdSave{"LevelBelowZero", "settings.json", SettingsWithLevel(-2147483648LL)},
                    AbsurdSave{"NaNBalance", "1.marrowbysave", Nrbf::Write(SavedCurrency(1, kNaN))},
                    AbsurdSave{"InfiniteBalance", "1.marrowbysave", Nrbf::Write(SavedCurrency(1, kInfinity))},
                    AbsurdSave{"NegativeBalance", "1.marrowbysave", Nrbf::Write(SavedCurrency(1, -1e300))},
                    AbsurdSave{"CountsAtTheEndsOfInt", "settings.json",
                               R"({"GlobalPlayerPrefsInt_GAME_COUNT": 2147483647,
                                   "GlobalPlayerPrefsInt_WinLoseRatio": -2147483648})"},
                    AbsurdSave{"WheelSpunAtTheEndOfTime", "settings.json",
                               R"({"WOF_LAST_TIME": "9223372036854775807"})"},
                    AbsurdSave{"NaNDay", "TimeManager_LastDay.marrowbysave", Nrbf::Write(kNaN)},
                    AbsurdSave{"UnknownSkinWorn", "7777.marrowbysave", Nrbf::Write(SavedSkin(7777, true, true))},
                    AbsurdSave{"StarterSkinTakenOff", "101.marrowbysave", Nrbf::Write(SavedSkin(101, true, false))},
                    AbsurdSave{"SkinUnderACurrencysKey", "1.marrowbysave", Nrbf::Write(SavedSkin(1, true, true))}),
    [](const auto& save) { return save.param.name; });

}  // namespace
}  // namespace Zelmor
