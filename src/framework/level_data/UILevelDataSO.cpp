/*
 * Takes, restores and crops level thumbnails. A screenshot is kept both as a bitmap and as the
 * Base64 text of its PNG file, from which LoadImage can rebuild the bitmap.
 */
#include "framework/level_data/UILevelDataSO.h"

#include "engine/core/Log.h"
#include "engine/render/FrameRenderer.h"
#include "engine/storage/Base64.h"

namespace Zelmor {

void UILevelDataSO::SaveImage() {
    if (!FrameRenderer::Exists()) return Log::Error("The thumbnail \"{}\" cannot be taken: nothing is drawn", name);
    texture = FrameRenderer::Get().CaptureScreen();
    const std::vector<std::uint8_t> file = texture.EncodePng();
    byteString = Base64::Encode(std::string(file.begin(), file.end()));
}

void UILevelDataSO::LoadImage() {
    // A text this short counts as no thumbnail, and is passed over without an error.
    if (byteString.size() < 2) return;
    const std::string file = Base64::Decode(byteString).value_or("");
    std::optional<Bitmap> picture = Bitmap::Decode(std::vector<std::uint8_t>(file.begin(), file.end()));
    if (!picture) return Log::Error("The thumbnail \"{}\" is no picture", name);
    texture = std::move(*picture);
}

Bitmap UILevelDataSO::Crop(const Bitmap& picture, int x, int y, int cropSize) {
    Log::Info("Crop x = {}, y = {}, cropSize = {}", x, y, cropSize);
    const Size square(std::max(cropSize, 0));
    const Size lastCorner = picture.PixelSize() - square;
    if (lastCorner.x < 0 || lastCorner.y < 0) {
        Log::Info("unable to return image");
        return Bitmap(square);
    }
    // The point is the square's centre. In a 100 by 80 picture, a crop of 40 about (90, 10) has
    // its corner at (70, -10), which is clamped to (60, 0).
    return picture.Cropped(glm::clamp(Size(x, y) - square / 2, Size(0), lastCorner), square);
}

}  // namespace Zelmor
