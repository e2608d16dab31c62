/*
 * Reads and writes files in one folder, whose descriptor stays open as the lock and as the base
 * for relative names. Calls whose failure matters go through `Perform`, which throws; the static
 * methods catch that, mostly in `Attempt`, log it and answer false or nothing. A write fills a
 * temporary file, syncs and closes it, and renames it over the old one. Names that could not be
 * read wait in `toSetAside` until a write or `SetAside` moves the file away.
 */
#include "engine/storage/SaveFolder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>

#include "engine/core/Log.h"

namespace Zelmor {
namespace {

constexpr mode_t kFileMode = 0644;
/// A disk may fail for a moment: a save is given up for unreadable only after so many tries.
constexpr int kReadTries = 3;

// The error from creating the folder is dropped, because opening it then fails too and logs the
// cause. The negative result is passed on, not thrown, so the game still runs, only without saves.
int OpenFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        Log::Error("Cannot open the save folder {}: {}. Progress will not be kept.", folder.string(),
                   std::strerror(errno));
    }
    return descriptor;
}

// Only `std::system_error` is caught. That covers `Perform` and also the directory iterator in
// `List`, whose `filesystem_error` derives from it.
template <class Work>
bool Attempt(std::string_view verb, const std::string& name, Work work) {
    try {
        work();
        return true;
    } catch (const std::system_error& failure) {
        Log::Error("Cannot {} {}: {}", verb, (SaveFolder::Path() / name).string(), failure.what());
        return false;
    }
}

}  // namespace

/// Runs a system call, again if a signal interrupts it, and throws if it fails.
template <class Call>
auto SaveFolder::Perform(FileOperation operation, const std::string& name, Call call) const {
    // A fault takes the place of the system call, which is then not made at all.
    if (const int fault = faults ? faults(operation, name) : 0) throw std::system_error(fault, std::generic_category());
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

// `this->folder` is the member, as the parameter of that name has been moved from by then.
// `folder` must stay declared before `directory`, since members are initialised in that order.
SaveFolder::SaveFolder(std::filesystem::path folder, FileFaults faults)
    : folder(std::move(folder)), faults(std::move(faults)), directory(OpenFolder(this->folder)) {
    // `LOCK_NB` makes the call answer at once. Only `EWOULDBLOCK` means that someone else holds
    // the lock; other failures, such as a folder that never opened, let the game start.
    if (flock(directory.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw StartupError(
            fmt::format("The game is already running with the save folder {}. Close it first, or "
                        "choose another folder with --data.",
                        this->folder.string()));
    }
}

bool SaveFolder::Contains(const std::string& name) {
    return faccessat(Get().directory.Number(), name.c_str(), F_OK, 0) == 0;
}

std::vector<std::string> SaveFolder::List(std::string_view suffix) {
    std::vector<std::string> names;
    if (!Get().directory.IsOpen()) return names;
    // If the listing breaks off midway, the names found so far are still returned.
    Attempt("list", "", [&] {
        for (const auto& entry : std::filesystem::directory_iterator(Path())) {
            std::string name = entry.path().filename();
            if (name.ends_with(suffix)) names.push_back(std::move(name));
        }
    });
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> SaveFolder::Read(const std::string& name) {
    if (!Contains(name)) return std::nullopt;
    // This loop makes all tries but the last, two of three, and only warns. The last one runs in
    // `Attempt`, which logs an error, and its failure marks the name for `Write`.
    for (int tries = 1; tries < kReadTries; ++tries) {
        try {
            return Get().ReadWhole(name);
        } catch (const std::system_error& failure) {
            Log::Warning("Reading {} failed, and is tried again: {}", (Path() / name).string(), failure.what());
        }
    }
    std::optional<std::string> contents;
    if (!Attempt("read", name, [&] { contents = Get().ReadWhole(name); })) Get().toSetAside.insert(name);
    return contents;
}

bool SaveFolder::Write(const std::string& name, std::string_view contents) {
    const SaveFolder& self = Get();
    // The old file may still hold good data, so if it cannot be moved away, nothing is written.
    if (self.toSetAside.contains(name) && !SetAside(name)) return false;

    // The temporary file lies in the same folder, so the rename stays within one file system and
    // replaces the old file in one step.
    const std::string temporary = name + ".tmp";
    const bool isSaved = Attempt("save", name, [&] {
        // The contents must be on the disk before the rename gives them the real name. Otherwise a
        // power cut could leave that name on an empty or partial file.
        self.WriteAndSync(temporary, contents);
        self.Rename(temporary, name);
    });
    // If the rename worked and only the folder's sync failed, the temporary name is gone already
    // and this does nothing.
    if (!isSaved) unlinkat(self.directory.Number(), temporary.c_str(), 0);
    return isSaved;
}

bool SaveFolder::Remove(const std::string& name) {
    const SaveFolder& self = Get();
    return !Contains(name) || Attempt("remove", name, [&] {
        self.Perform(FileOperation::Remove, name, [&] { return unlinkat(self.directory.Number(), name.c_str(), 0); });
    });
}

bool SaveFolder::SetAside(const std::string& name) {
    SaveFolder& self = Get();
    std::string refuge = name + ".unreadable";
    // A rename would replace an earlier rescued file, so the first free name is taken:
    // `.unreadable`, then `.unreadable2`, `.unreadable3`.
    for (int number = 2; Contains(refuge); ++number) refuge = fmt::format("{}.unreadable{}", name, number);

    // The mark is set before the attempt, so that if the rename fails, the next `Write` tries
    // again and does not overwrite the file.
    self.toSetAside.insert(name);
    if (Contains(name) && !Attempt("set aside", name, [&] { self.Rename(name, refuge); })) return false;
    self.toSetAside.erase(name);
    Log::Warning("{} could not be read and is kept as {}", (Path() / name).string(), refuge);
    return true;
}

std::string SaveFolder::ReadWhole(const std::string& name) const {
    const FileDescriptor file(Perform(FileOperation::Read, name,
                                      [&] { return openat(directory.Number(), name.c_str(), O_RDONLY | O_CLOEXEC); }));
    std::string contents;
    std::array<char, 4096> block{};
    // `read` answers 0 at the end of the file, which ends the loop below. An error throws, so half
    // a file is never returned.
    const auto readBlock = [&] { return read(file.Number(), block.data(), block.size()); };
    while (const ssize_t count = Perform(FileOperation::Read, name, readBlock)) contents.append(block.data(), count);
    return contents;
}

void SaveFolder::WriteAndSync(const std::string& name, std::string_view contents) const {
    FileDescriptor file(Perform(FileOperation::Create, name, [&] {
        return openat(directory.Number(), name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    }));
    // `write` may take only part of the data. If it takes 4096 of 10000 bytes, the loop goes on
    // with the remaining 5904.
    const auto writeRest = [&] { return write(file.Number(), contents.data(), contents.size()); };
    while (!contents.empty()) contents.remove_prefix(Perform(FileOperation::Write, name, writeRest));
    Perform(FileOperation::Sync, name, [&] { return fsync(file.Number()); });
    Perform(FileOperation::Close, name, [&] { return file.Close(); });
}

void SaveFolder::Rename(const std::string& from, const std::string& to) const {
    Perform(FileOperation::Rename, to,
            [&] { return renameat(directory.Number(), from.c_str(), directory.Number(), to.c_str()); });
    // Syncing the file secures its contents but not its name. The folder needs its own sync for
    // the rename to survive a power cut.
    Perform(FileOperation::SyncFolder, to, [&] { return fsync(directory.Number()); });
}

}  // namespace Zelmor
