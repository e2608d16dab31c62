/*
 * Runs the tests without a display or a sound device, and turns an error in the log into a test
 * failure unless a test's own tap takes it.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/core/Log.h"

namespace {

bool FailOnError(Zelmor::LogLevel level, std::string_view message) {
    if (level == Zelmor::LogLevel::Error) ADD_FAILURE() << "Unexpected error in the log: " << message;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleMock(&argc, argv);
    const Zelmor::LogTap tap(FailOnError);
    return RUN_ALL_TESTS();
}
