/*
 * Hands out a fixed list of praise words in order, translating each when asked, and starts over
 * after the last.
 */
#include "framework/utilities/PerfectMessages.h"

#include <array>

#include "engine/core/PerRun.h"
#include "framework/services/TXLocalizationManager.h"

namespace Zelmor {
namespace {

constexpr std::array kWords{"great",     "wonderful", "awesome",   "perfect",     "gorgeous", "terrific",
                            "marvelous", "fabulous",  "fantastic", "spectacular", "splendid"};

PerRun<std::size_t> wordsGiven;

}  // namespace

// The count rises after its use: from 0, the first call takes word 0, the eleventh word 10 and the
// twelfth word 0 again.
std::string PerfectMessages::GetPerfectMessage() {
    return TXLocalizationManager::Translate(kWords[(*wordsGiven)++ % kWords.size()]);
}

}  // namespace Zelmor
