/*
 * Starts the real executables through the shell and judges them by exit status, standard output
 * and standard error. The fixture fills a private folder with programs, assets and fonts; a test
 * then spoils something there or passes bad options, and Shell reads back what was printed.
 * GoogleTest builds a new fixture for each test, so damage done in one does not reach the next.
 */
#include <cstdlib>
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/storage/AssetFolder.h"
#include "support/TemporaryFolder.h"

namespace Zelmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// Runs the real programs from a folder of their own, where files can be taken away.
class ProgramsTest : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::vector<std::string> output;
        std::vector<std::string> errors;
    };

    ProgramsTest() {
        const std::filesystem::path built = AssetFolder::Path("publisher.json").parent_path().parent_path();
        // Assets are copied with links followed, because tests overwrite and delete them. Fonts
        // are only linked, so removing one removes the link. The path in `from` has to be
        // absolute, as the script runs after a cd.
        Shell(
            fmt::format("from='{}'; cp -rL \"$from/assets\" . && cp -rs \"$from/fonts\" . && for program in zelmor "
                        "zelmor-drive; do ln \"$from/$program\" . || cp \"$from/$program\" .; done",
                        built.string()));
    }

    Outcome Shell(const std::string& script) const {
        // With empty standard input, a driver that reads commands meets the end at once unless the
        // script pipes something in. The next run overwrites out and err, so they are read
        // straight into the result.
        const std::string command =
            fmt::format("cd '{}' && ({}) </dev/null >out 2>err", folder.Path().string(), script);
        const int status = std::system(command.c_str());
        return {WEXITSTATUS(status), Lines("out"), Lines("err")};
    }

    std::vector<std::string> Lines(const std::string& name) const {
        std::ifstream file(folder.Path() / name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    void ExpectRefusal(const std::string& script, const std::string& advice) const {
        const Outcome outcome = Shell(script);
        EXPECT_EQ(outcome.status, 1) << script;
        EXPECT_THAT(outcome.output, IsEmpty()) << script;
        EXPECT_THAT(outcome.errors, ElementsAre(HasSubstr(advice))) << script;
    }

    TemporaryFolder folder;
};

TEST_F(ProgramsTest, BadOptionsGiveOneLineAndTouchNoSave) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"./zelmor --data saves --fast", "--help"},
        {"./zelmor --data saves --scene nowhere", "--scene list"},
        {"./zelmor-drive", "--data"},
        {"./zelmor-drive --data saves --size 0x5", "WxH"},
        {"./zelmor-drive --data saves --now 2026-02-30T10:00:00", "--now"},
        {"./zelmor-drive --data saves --videos all", "watch|skip|none"},
        {"./zelmor-drive --data saves --flag JETPACK", "NAME=0|1"},
        {"./zelmor-drive --data saves --opponents 11", "--opponents"}};
    for (const auto& [script, advice] : cases) ExpectRefusal(script, advice);
    // The cases share one folder, so a single one that creates its saves before checking the
    // options fails here.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "saves"));
}

TEST_F(ProgramsTest, WhatIsMissingIsNamedInOneLine) {
    // If the program starts after all, timeout ends it with status 124, and the expected 1 is not
    // met.
    ExpectRefusal(
        "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR timeout 20 ./zelmor --data saves",
        "no display");
    ExpectRefusal("SDL_VIDEODRIVER=dummy timeout 20 ./zelmor --data saves", "OpenGL ES 3");
    ExpectRefusal("echo '{}' >assets/publisher.json; ./zelmor-drive --data saves", "publisher.json");
    // This case comes last because it deletes the assets the others need.
    ExpectRefusal("rm -r assets; timeout 20 ./zelmor --data saves", "is missing");
}

TEST_F(ProgramsTest, ASkinPageThatOverflowsTheShopStopsTheStart) {
    // The loop writes ids 211 to 219 and the last entry is 220, which makes ten skins on one page,
    // one too many.
    ExpectRefusal(R"({ printf '['; for i in 1 2 3 4 5 6 7 8 9; do printf '{"id": 21%s, "name": "S%s"},' $i $i; done; )"
                  R"(printf '{"id": 220, "name": "T"}]'; } >assets/skins/video.json; ./zelmor-drive --data saves)",
                  "expected at most nine skins");
}

TEST_F(ProgramsTest, AMissingFontStopsTheStart) {
    ExpectRefusal("rm fonts/wqy*; timeout 20 ./zelmor --data saves", "wqy-microhei.ttc is missing");
}

TEST_F(ProgramsTest, ASecondCopyOnTheSameSavesIsRefused) {
    // The sleep holds the first driver's input open, so it is still running when the second
    // starts. Its output is thrown away, which leaves only the second one's line to be checked.
    ExpectRefusal(
        "(sleep 4 | ./zelmor-drive --data saves --scene empty >/dev/null 2>&1 &); "
        "until [ -d saves ]; do sleep 0.1; done; sleep 0.5; ./zelmor-drive --data saves --scene empty",
        "already running");
}

TEST_F(ProgramsTest, TheDriverAnswersEachLineAndItsStatusTellsOfAnyFailure) {
    const std::string drive = " | ./zelmor-drive --data saves --scene empty";
    // Four lines go in and three answers come out, as the blank one is skipped. The failure in the
    // middle decides the status although the last command succeeds.
    const Outcome mixed = Shell(R"(printf 'wait 1\n\nfly\nwait 1')" + drive);
    EXPECT_THAT(mixed.output, ElementsAre(R"({"ok":true})", StartsWith(R"({"ok":false,"error":)"), R"({"ok":true})"));
    EXPECT_EQ(mixed.status, 1);

    // Nothing is read after kill, so the unknown command behind it neither answers nor spoils the
    // status.
    const Outcome killed = Shell(R"(printf 'kill\nfly\n')" + drive);
    EXPECT_THAT(killed.output, ElementsAre(R"({"ok":true})"));
    EXPECT_EQ(killed.status, 0);
}

}  // namespace
}  // namespace Zelmor
