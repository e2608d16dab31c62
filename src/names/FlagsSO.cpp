/*
 * Turns the text of a flag sheet into country codes and pairs them by position with sprite names.
 * Lookups read the two lists that parsing fills, and return an empty name while there are no
 * sprite names.
 */
#include "names/FlagsSO.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Zelmor {

void FlagsSO::ParseFlagList() {
    constexpr std::string_view kMarker = "flag-";
    constexpr std::size_t kCodeLength = 2;
    std::vector<std::string> codes;
    for (auto at = textFile.find(kMarker, 1); at != std::string::npos; at = textFile.find(kMarker, at + 1)) {
        codes.push_back(textFile.substr(at + kMarker.size(), kCodeLength));
        if (codes.back().size() == kCodeLength) continue;
        Log::Error("{}: the flag list ends before its last country code", name);
        return;
    }
    // Replaced only once the whole text has been read, so a failed parse keeps the earlier lists.
    countries = std::move(codes);
    stringList.clear();
    for (const SpritePtr& sprite : spriteList) stringList.push_back(sprite->name);
}

std::string FlagsSO::GetFlagFromCountry(std::string_view country) const {
    if (stringList.empty()) return "";
    const auto index = std::ranges::find(countries, country) - countries.begin();
    // For an unknown code the index equals the number of codes, which may still be a valid sprite
    // index, so both limits are checked.
    const bool isKnown = index < Count(countries) && index < Count(stringList);
    return stringList[isKnown ? index : Random::Int(0, Count(stringList))];
}

}  // namespace Zelmor
