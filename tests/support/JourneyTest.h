#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "engine/storage/FileFaults.h"
#include "support/ExpectedLog.h"
#include "support/TemporaryFolder.h"

namespace Zelmor {

/// Plays the whole game by the driver's commands, in this process, so a test may also read the game's objects:
///
///     Launch("--level 3 --videos none");
///     Do("until ready; tap Start; wait 2");
///     EXPECT_EQ(State()["phase"], "racing");
class JourneyTest : public testing::Test {
protected:
    void TearDown() override { Quit(); }

    /// With the driver's options, on this test's save folder. A run that is still going quits first.
    void Launch(const std::string& options = "");
    void Quit();

    /// Runs commands, parted by semicolons, and gives the last answer. One that is not ok ends the test.
    Json Do(const std::string& script);
    /// One command, which may fail.
    Json Try(const std::string& command) { return driver.value().Execute(command); }

    Json State() { return Do("state"); }
    /// The object names of the controls that can be reached now.
    std::vector<std::string> Buttons();
    std::vector<std::string> Texts() { return State()["texts"]; }
    /// Those of one kind, and of one name if it is given, since the last call for any kind.
    std::vector<Json> Events(const std::string& kind, const std::string& name = "");

    TemporaryFolder saveFolder;
    /// Given to the save folder of each later launch.
    FileFaults fileFaults;
    std::optional<Driver> driver;
};

}  // namespace Zelmor
