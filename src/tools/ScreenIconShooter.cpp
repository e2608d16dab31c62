/*
 * Renders a camera into a bitmap of the configured size, encodes it and writes it under a name
 * built from the settings. `Shoot` fills in the arguments from the settings, `TakeScreenshot`
 * captures and `SaveTextureAsFile` encodes, names and writes; each hands back the path of the
 * file.
 */
#include "tools/ScreenIconShooter.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/device/Calendar.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"

namespace Zelmor {
namespace {

constexpr int kJpegQuality = 75;

struct EncodedImage {
    std::vector<std::uint8_t> bytes;
    // Refers to a string literal in `Encode`, so it outlives the image.
    std::string_view extension;
};

EncodedImage Encode(const Bitmap& texture, ScreenshotConfig::Format format) {
    if (format == ScreenshotConfig::Format::PNG) return {texture.EncodePng(), ".png"};
    if (format == ScreenshotConfig::Format::JPG) return {texture.EncodeJpeg(kJpegQuality), ".jpg"};
    throw std::out_of_range("a screenshot is either a PNG or a JPEG");
}

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Closing flushes what is still buffered, so a write that fails only then is caught by the
    // check below.
    file.close();
    if (!file) throw std::filesystem::filesystem_error("cannot write", path, {errno, std::generic_category()});
}

bool IsForbidden(char character) {
    constexpr std::string_view kForbidden = R"("*/:<>?\|)";
    // The cast keeps bytes above 127, as in UTF-8 text, from turning negative and passing for
    // control characters.
    return static_cast<unsigned char>(character) < ' ' || kForbidden.find(character) != std::string_view::npos;
}

}  // namespace

std::string ScreenIconShooter::Shoot() const {
    // Without the timestamp, a second shot with the same settings has the same name and overwrites
    // the first.
    const std::string suffix = _settings.AppendTimestamp ? "." + Calendar::Now().ToString() : "";
    return TakeScreenshot(*_settings.Camera, _settings.SaveFolder, _settings.Tag, suffix, _settings.ScreenshotConfigs);
}

std::string ScreenIconShooter::TakeScreenshot(const Camera& camera, const std::string& folderName,
                                              std::string_view prefix, std::string_view suffix,
                                              const ScreenshotConfig& screenshotConfig) {
    const Bitmap texture = FrameRenderer::Demand().Capture(camera, {screenshotConfig.Width, screenshotConfig.Height});
    return SaveTextureAsFile(texture, folderName, prefix, suffix, screenshotConfig);
}

std::string ScreenIconShooter::SaveTextureAsFile(const Bitmap& texture, const std::string& folder,
                                                 std::string_view prefix, std::string_view suffix,
                                                 const ScreenshotConfig& screenshotConfig) {
    // Bound by position, so the order of the fields in `ScreenshotConfig` matters: swapping width
    // and height there would swap them in the file name without an error.
    const auto& [name, width, height, format] = screenshotConfig;
    // An unknown format throws here, before a folder or file is created.
    const EncodedImage image = Encode(texture, format);
    const std::string fileName = fmt::format("{}{}.{}x{}{}{}", prefix, name, width, height, suffix, image.extension);
    // The "." for an empty folder gives the path a parent that `WriteFile` can create. Just the
    // file name is cleaned, so slashes in the folder still separate directories, while one in the
    // prefix becomes an underscore.
    std::string path = std::filesystem::path(folder.empty() ? "." : folder) / MakeValidFileName(fileName);
    WriteFile(path, image.bytes);
    Log::Info("Image saved to: {}", path);
    return path;
}

std::string ScreenIconShooter::MakeValidFileName(std::string_view name) {
    // For a name of nothing but dots the search gives `npos`, and adding 1 wraps to 0, so every
    // dot counts as trailing.
    const std::size_t finalDots = name.find_last_not_of('.') + 1;
    std::string valid;
    bool isInRun = false;
    for (std::size_t index = 0; index < name.size(); ++index) {
        // Each run of forbidden characters or trailing dots becomes a single underscore: "a<>b.."
        // turns into "a_b_".
        const bool wasInRun = std::exchange(isInRun, index >= finalDots || IsForbidden(name[index]));
        if (!isInRun || !wasInRun) valid += isInRun ? '_' : name[index];
    }
    return valid;
}

}  // namespace Zelmor
