#pragma once

#include <functional>
#include <string_view>

namespace Zelmor {

enum class FileOperation { Read, Create, Write, Sync, Close, Rename, SyncFolder, Remove };

/// Asked before each operation on a file of the save folder. It answers 0 to let the operation through, or an `errno`
/// value to make it fail: this is how tests fill the disk or pull the plug.
using FileFaults = std::function<int(FileOperation operation, std::string_view fileName)>;

}  // namespace Zelmor
