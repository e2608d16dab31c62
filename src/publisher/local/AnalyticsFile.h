#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Zelmor {

/// analytics.jsonl in a folder. When full it becomes analytics.old.jsonl, so the two never hold more than twice the
/// limit.
class AnalyticsFile {
public:
    AnalyticsFile(const std::filesystem::path& folder, std::uintmax_t maxBytes);

    /// A line that cannot be written is dropped; the first such is logged.
    void Append(const std::string& line);

private:
    std::filesystem::path path;
    std::filesystem::path oldPath;
    std::uintmax_t maxBytes;
    bool hasFailed = false;
};

}  // namespace Zelmor
