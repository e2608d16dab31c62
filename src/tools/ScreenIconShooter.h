#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Zelmor {

class Bitmap;
class Camera;

struct ScreenshotConfig {
    enum class Format { PNG, JPG };

    std::string Name;
    int Width = 512;
    int Height = 512;
    Format Type = Format::PNG;
};

struct ScreenShooterSettings {
    Ref<Zelmor::Camera> Camera;
    ScreenshotConfig ScreenshotConfigs;
    std::string Tag;  // goes before the shot's name
    bool AppendTimestamp = false;
    std::string SaveFolder;
};

/// Saves what a camera sees as an image of any size, for making icons. A failure of the disk is thrown.
class ScreenIconShooter : public Component {
public:
    ScreenShooterSettings _settings;

    /// Takes the shot that the settings describe. It answers with the file's path, as the next two do.
    std::string Shoot() const;

    static std::string TakeScreenshot(const Camera& camera, const std::string& folderName, std::string_view prefix,
                                      std::string_view suffix, const ScreenshotConfig& screenshotConfig);
    /// Writes "folder/icon_shop.512x512.png" for the prefix "icon_" and the name "shop", making the folder if need be.
    static std::string SaveTextureAsFile(const Bitmap& texture, const std::string& folder, std::string_view prefix,
                                         std::string_view suffix, const ScreenshotConfig& screenshotConfig);
    /// Puts one "_" for each run of characters that some file system forbids, and for dots at the end.
    static std::string MakeValidFileName(std::string_view name);
};

}  // namespace Zelmor
