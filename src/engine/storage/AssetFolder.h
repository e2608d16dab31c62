#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Zelmor {

/// The files that ship beside the program. It needs no engine. Whatever is missing is a `StartupError`.
class AssetFolder {
public:
    /// A file or folder under assets/: `AssetFolder::Path("levels/main.json")`.
    static std::filesystem::path Path(std::string_view relative);
    static std::string Read(std::string_view relative);
    /// The files in a folder under assets/, sorted, each as `Path` takes it.
    static std::vector<std::string> List(std::string_view folder);
    /// "Dosis-ExtraBold.otf", "wqy-microhei.ttc" or "NotoColorEmoji.ttf".
    static std::filesystem::path Font(std::string_view fileName);
};

}  // namespace Zelmor
