/*
 * Checks that elapsed time becomes game frames at a fixed rate, and that a window of any size gets
 * a centred portrait area.
 */
#include <gmock/gmock.h>

#include "app/FramePacer.h"
#include "app/Letterbox.h"

namespace Zelmor {
namespace {

constexpr double kStep = 1.0 / 60;

int FramesAfter(FramePacer& pacer, double elapsed) {
    pacer.Pass(elapsed, kStep, 0.11);
    int frames = 0;
    while (pacer.TakeFrame(kStep)) ++frames;
    return frames;
}

TEST(FramePacerTest, TheGameKeepsItsRateOnAnyDisplay) {
    for (const int picturesPerSecond : {20, 50, 75, 144}) {
        FramePacer pacer;
        int frames = 0;
        for (int picture = 0; picture < picturesPerSecond * 10; ++picture) {
            frames += FramesAfter(pacer, 1.0 / picturesPerSecond);
        }
        // Ten seconds at 60 frames a second make 600. At 20 pictures a second three frames fall
        // due per picture, at 144 often none.
        EXPECT_NEAR(frames, 600, 1) << picturesPerSecond;
    }
}

TEST(FramePacerTest, JitterIsSmoothedAndALongStallIsDropped) {
    FramePacer pacer;
    for (const double share : {0.98, 1.02, 0.99, 0.99, 1.02}) EXPECT_EQ(FramesAfter(pacer, kStep * share), 1);
    // The stall counts for at most 0.11 seconds, which hold 6.6 steps, so six frames run.
    EXPECT_EQ(FramesAfter(pacer, 30), 6);
    EXPECT_EQ(FramesAfter(pacer, 0), 0);
}

TEST(LetterboxTest, KeepsAPortraitShapeInTheMiddle) {
    // Width to height stays between 3:7 and 3:4: a height of 1080 allows 810, which leaves (1920 -
    // 810) / 2 = 555 on the left.
    const std::vector<std::array<Size, 3>> cases{{Size(540, 960), Size(0, 0), Size(540, 960)},
                                                 {Size(1920, 1080), Size(555, 0), Size(810, 1080)},
                                                 {Size(300, 1000), Size(0, 150), Size(300, 700)},
                                                 {Size(0, 0), Size(0, 0), Size(1, 1)}};
    for (const auto& [window, corner, size] : cases) {
        EXPECT_EQ(Letterbox::Within(window).corner, corner) << window.x;
        EXPECT_EQ(Letterbox::Within(window).size, size) << window.x;
    }
}

}  // namespace
}  // namespace Zelmor
