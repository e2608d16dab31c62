/*
 * Reads and writes the best score through BinaryPrefs with no copy held here, and resets the
 * score's stored entry without touching the one in memory.
 */
#include "framework/values/Score.h"

#include "framework/storage/BinaryPrefs.h"

namespace Zelmor {
namespace {

constexpr std::string_view kScoreKey = "BinaryPrefs_Score";
constexpr std::string_view kBestScoreKey = "BinaryPrefs_BestScore";

}  // namespace

void Score::DOReset() {
    BinaryPrefs::SetInt(kScoreKey, 0);
}

int BestScore::Get() {
    return BinaryPrefs::GetInt(kBestScoreKey);
}

void BestScore::SetValue(int points) {
    BinaryPrefs::SetInt(kBestScoreKey, points);
}

}  // namespace Zelmor
