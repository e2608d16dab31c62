/*
 * Appends lines to a file and moves it aside when the next line would fill it.
 */
#include "publisher/local/AnalyticsFile.h"

#include <fstream>
#include <utility>

#include "engine/core/Log.h"

namespace Zelmor {

AnalyticsFile::AnalyticsFile(const std::filesystem::path& folder, std::uintmax_t maxBytes)
    : path(folder / "analytics.jsonl"), oldPath(folder / "analytics.old.jsonl"), maxBytes(maxBytes) {}

void AnalyticsFile::Append(const std::string& line) {
    std::error_code unknownSize;
    std::error_code noRoom;
    const std::uintmax_t size = std::filesystem::file_size(path, unknownSize);
    // With a limit of 100 and 90 bytes held, a line of 9 still fits with its line break, but one
    // of 10 moves the file. An unknown size, as before the first line, skips this.
    if (!unknownSize && size + line.size() >= maxBytes) std::filesystem::rename(path, oldPath, noRoom);

    // If the move failed, nothing is appended, so the file stays within its limit.
    const bool isWritten = !noRoom && std::ofstream(path, std::ios::app) << line << '\n' << std::flush;
    if (!isWritten && !std::exchange(hasFailed, true)) Log::Warning("{} cannot be written", path.string());
}

}  // namespace Zelmor
