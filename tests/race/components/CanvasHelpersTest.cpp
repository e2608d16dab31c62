#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

using testing::Contains;
using testing::Not;

using CanvasHelpersTest = JourneyTest;

// The stand-in publisher has a video once it has started, within a second; the dock looks every two.
TEST_F(CanvasHelpersTest, TheVideoDotShowsOnlyWhileAVideoCanBeWatched) {
    Launch("--scene publisher");
    EXPECT_THAT(Texts(), Not(Contains("!")));
    Do("wait 3");
    EXPECT_THAT(Texts(), Contains("!"));

    for (const char* options : {"--scene publisher --videos none", "--scene publisher --offline"}) {
        SCOPED_TRACE(options);
        Launch(options);
        Do("wait 3");
        EXPECT_THAT(Texts(), Not(Contains("!")));
    }
}

}  // namespace
}  // namespace Zelmor
