/*
 * Turns keys into file names by adding a suffix, and carries values between those files and the
 * `Nrbf` streams. The functions that check, delete, read or write a file pass the key through
 * `AcceptKey` first, while the two name conversions do no checking. Failures come back as false or
 * an empty optional.
 */
#include "framework/storage/BinaryUtility.h"

#include "engine/core/Log.h"
#include "engine/storage/SaveFolder.h"
#include "framework/storage/Nrbf.h"

namespace Zelmor {
namespace {

constexpr std::string_view kSuffix = ".marrowbysave";

std::string FileName(std::string_view key) {
    return std::string(key).append(kSuffix);
}

}  // namespace

bool BinaryUtility::AcceptKey(std::string_view key) {
    // A "/" would point into another folder, and a NUL would end the name early in a C string. An
    // empty key passes, and its file is named by the suffix alone.
    const bool isPlainName = key.find('/') == std::string_view::npos && key.find('\0') == std::string_view::npos;
    if (!isPlainName) Log::Error("\"{}\" cannot be a key of the file store: leave out '/' and NUL", key);
    return isPlainName;
}

std::filesystem::path BinaryUtility::GetFilePathFromKey(std::string_view key) {
    return SaveFolder::Path() / FileName(key);
}

std::string BinaryUtility::GetKeyFromPath(const std::filesystem::path& path) {
    std::string name = path.filename();
    // A name without the suffix comes back whole.
    if (name.ends_with(kSuffix)) name.resize(name.size() - kSuffix.size());
    return name;
}

std::vector<std::string> BinaryUtility::KeysOnDisk() {
    std::vector<std::string> keys;
    for (const std::string& name : SaveFolder::List(kSuffix)) keys.push_back(GetKeyFromPath(name));
    return keys;
}

bool BinaryUtility::HasFile(std::string_view key) {
    return AcceptKey(key) && SaveFolder::Contains(FileName(key));
}

void BinaryUtility::DeleteFile(std::string_view key) {
    if (AcceptKey(key)) SaveFolder::Remove(FileName(key));
}

bool BinaryUtility::BinaryProcessSet(std::string_view key, const SavedValue& value) {
    return AcceptKey(key) && SaveFolder::Write(FileName(key), Nrbf::Write(value));
}

std::optional<SavedValue> BinaryUtility::BinaryProcessGet(std::string_view key) {
    // A refused key also ends here, after `AcceptKey` has logged its own error.
    if (!HasFile(key)) {
        Log::Error("You're trying to load data from a not exiting file");
        return {};
    }
    const std::optional<std::string> bytes = SaveFolder::Read(FileName(key));
    if (!bytes) return {};
    // A malformed stream becomes an empty result here, so one bad file does not keep the caller
    // from loading the rest.
    try {
        return Nrbf::Read(*bytes);
    } catch (const Nrbf::FormatError& error) {
        Log::Info("Failed to deserialize. Reason : {} in {}", error.what(), GetFilePathFromKey(key).string());
        return {};
    }
}

}  // namespace Zelmor
