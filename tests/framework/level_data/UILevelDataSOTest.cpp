/*
 * Checks that a level thumbnail survives being saved as text and read back, and that crops stay
 * within the picture.
 */
#include "engine/scene/Resources.h"
#include "framework/level_data/UILevelDataSO.h"
#include "support/ExpectedLog.h"
#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

using ThumbnailTest = JourneyTest;

TEST_F(ThumbnailTest, AScreenshotSurvivesAsTextAndRubbishLeavesItAlone) {
    Launch("--scene publisher --size 90x160 --draw");
    Do("wait 0.05");
    const auto taken = Resources::Create<UILevelDataSO>("taken");
    taken->SaveImage();
    const auto loaded = Resources::Create<UILevelDataSO>("loaded");
    const ExpectedLog error("is no picture");
    // The good text comes first, so the two bad ones have a picture to leave alone. Between them
    // they log one error.
    for (const std::string& text : {taken->byteString, std::string("x"), std::string("AAAA")}) {
        loaded->byteString = text;
        loaded->LoadImage();
    }
    EXPECT_EQ(loaded->texture.PixelSize(), Size(90, 160));
    EXPECT_TRUE(std::ranges::equal(loaded->texture.Pixels(), taken->texture.Pixels()));
    EXPECT_EQ(error.Count(), 1);
}

TEST_F(ThumbnailTest, ACropIsMovedInsideThePictureOrStaysBlank) {
    Bitmap picture({10, 20}, kBlack);
    picture.Set(9, 0, kWhite);
    // On a 10 x 20 picture a 3-pixel crop at (50, -5) is moved to (7, 0), so the white pixel at x
    // 9 lands at 9 - 7 = 2.
    EXPECT_EQ(UILevelDataSO::Crop(picture, 50, -5, 3).At(2, 0), kWhite);
    // A crop of 11 is wider than the picture, so no position fits.
    EXPECT_EQ(UILevelDataSO::Crop(picture, 5, 5, 11).At(9, 0), kClear);
}

}  // namespace
}  // namespace Zelmor
