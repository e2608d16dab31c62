/*
 * Ties a folder's life to one object, so that tests running side by side do not share files.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Zelmor {

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "zelmor-XXXXXX";
        // mkdtemp replaces the six X in place, so pattern holds the real name afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the folder " + pattern);
        path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        // With an error code, a failed removal is reported there instead of being thrown from a
        // destructor.
        std::filesystem::remove_all(path, ignored);
    }
    // Two copies would remove the same folder.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace Zelmor
