/*
 * Sends a painted gradient through PNG and JPEG and back, and expects undecodable bytes to give no
 * bitmap.
 */
#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"

namespace Zelmor {
namespace {

TEST(Bitmap, SurvivesItsFileFormatsTheRightWayUp) {
    const Bitmap original = Bitmap::Paint({32, 48}, [](Vector2 uv) { return Color{uv.x, uv.y, 0, 1}; });

    const auto png = Bitmap::Decode(original.EncodePng());
    ASSERT_TRUE(png);
    EXPECT_TRUE(std::ranges::equal(png->Pixels(), original.Pixels()));

    const auto jpeg = Bitmap::Decode(original.EncodeJpeg());
    ASSERT_TRUE(jpeg);
    // JPEG loses a little, but an upside-down picture would be off by about 0.7 here.
    EXPECT_NEAR(jpeg->At(5, 40).g, original.At(5, 40).g, 0.05F);

    EXPECT_FALSE(Bitmap::Decode(std::vector<std::uint8_t>{1, 2, 3}));
}

}  // namespace
}  // namespace Zelmor
