/*
 * Saves pictures through the screenshot scene and by direct calls, then checks the names, contents
 * and sizes of the files and the errors that must reach the caller.
 */
#include <fstream>

#include "engine/render/Bitmap.h"
#include "support/JourneyTest.h"
#include "tools/ScreenIconShooter.h"

namespace Zelmor {
namespace {

using ScreenIconShooterTest = JourneyTest;

std::vector<std::uint8_t> BytesOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(ScreenIconShooterTest, WritesEitherFormatAtItsSizeAndANameCannotLeaveTheFolder) {
    Launch("--scene screenshot");
    // The typed name tries to climb two folders. Its slashes become underscores, so /../../shop
    // turns into _.._.._shop and names a plain file.
    Do("tap Name; type /../../shop; tap Save PNG; tap Save JPEG");

    const std::tuple<const char*, int, Size> files[] = {{"icon__.._.._shop.512x512.png", 0x89, {512, 512}},
                                                        {"icon__.._.._shop.640x360.jpg", 0xFF, {640, 360}}};
    for (const auto& [name, firstByte, size] : files) {
        const std::vector<std::uint8_t> bytes = BytesOf(saveFolder.Path() / "screenshots" / name);
        const std::optional<Bitmap> picture = Bitmap::Decode(bytes);
        ASSERT_TRUE(picture) << name;
        // PNG and JPEG files start with different signatures, so this shows that the content fits
        // the extension.
        EXPECT_EQ(bytes.front(), firstByte);
        EXPECT_EQ(picture->PixelSize(), size);
        const Color sky = picture->At(0, size.y - 1);
        EXPECT_GT(sky.b, sky.r + 0.2F);
    }
}

TEST_F(ScreenIconShooterTest, EachRunOfForbiddenCharactersBecomesOneUnderscore) {
    // In a/\:b the three forbidden characters make one run; in a?.. the trailing dots join the
    // run, while the dots inside a.b.png stay.
    const std::pair<const char*, const char*> cases[] = {
        {"a.b.png", "a.b.png"}, {"a/\\:b\nc", "a_b_c"}, {"a?..", "a_"}, {"..", "_"}, {"été", "été"}, {"", ""}};
    for (const auto& [name, valid] : cases) EXPECT_EQ(ScreenIconShooter::MakeValidFileName(name), valid);
}

TEST_F(ScreenIconShooterTest, AFailureReachesTheCaller) {
    const auto save = [this](ScreenshotConfig::Format format) {
        ScreenIconShooter::SaveTextureAsFile(Bitmap({1, 1}), saveFolder.Path(), "", "", {"a", 1, 1, format});
    };
    EXPECT_THROW(save(ScreenshotConfig::Format{2}), std::out_of_range);
    // A folder already has the name that the PNG would get, so the file cannot be put there.
    std::filesystem::create_directory(saveFolder.Path() / "a.1x1.png");
    EXPECT_THROW(save(ScreenshotConfig::Format::PNG), std::filesystem::filesystem_error);
}

}  // namespace
}  // namespace Zelmor
