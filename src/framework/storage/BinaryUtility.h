#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "framework/storage/SavedRecords.h"

namespace Zelmor {

/// The file store's files: one for each key, in the save folder. Whatever fails is logged.
class BinaryUtility {
public:
    /// A key becomes a file's name, so one with a "/" or a NUL is refused, with an error.
    static bool AcceptKey(std::string_view key);
    static std::filesystem::path GetFilePathFromKey(std::string_view key);
    static std::string GetKeyFromPath(const std::filesystem::path& path);

    static std::vector<std::string> KeysOnDisk();
    static bool HasFile(std::string_view key);
    static void DeleteFile(std::string_view key);

    /// False when the old file had to stay.
    static bool BinaryProcessSet(std::string_view key, const SavedValue& value);
    static std::optional<SavedValue> BinaryProcessGet(std::string_view key);
};

}  // namespace Zelmor
