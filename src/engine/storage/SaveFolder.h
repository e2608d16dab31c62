#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "engine/storage/FileDescriptor.h"
#include "engine/storage/FileFaults.h"

namespace Zelmor {

/// The folder of the player's saves, locked for the run. Files go by their plain names. A failure of the disk is logged
/// and answered, never thrown.
class SaveFolder : public Service<SaveFolder> {
public:
    /// Makes the folder if need be. Throws a `StartupError` while another copy of the game holds it.
    SaveFolder(std::filesystem::path folder, FileFaults faults);

    static const std::filesystem::path& Path() { return Get().folder; }
    static bool Contains(const std::string& name);
    /// The names that end in `suffix`, sorted.
    static std::vector<std::string> List(std::string_view suffix);

    /// Nothing when the file is missing or cannot be read, after a few tries. In the second case no later write goes
    /// over it: it is set aside first.
    static std::optional<std::string> Read(const std::string& name);
    /// Whenever and however this ends, the file is whole: either the old one or the new one.
    static bool Write(const std::string& name, std::string_view contents);
    /// Removing a missing file succeeds.
    static bool Remove(const std::string& name);
    /// Renames a file that makes no sense to `name.unreadable`, so that it can still be rescued by hand.
    static bool SetAside(const std::string& name);

private:
    template <class Call>
    auto Perform(FileOperation operation, const std::string& name, Call call) const;
    std::string ReadWhole(const std::string& name) const;
    void WriteAndSync(const std::string& name, std::string_view contents) const;
    void Rename(const std::string& from, const std::string& to) const;

    std::filesystem::path folder;
    FileFaults faults;
    FileDescriptor directory;  // holds the lock
    std::set<std::string> toSetAside;
};

}  // namespace Zelmor
