/*
 * Maps between languages, locale codes and English names by searching one small table, so a new
 * language needs a row there as well as an enum value.
 */
#include "engine/device/Language.h"

#include <algorithm>
#include <array>

namespace Zelmor {
namespace {

struct Entry {
    Language language;
    std::string_view code;
    std::string_view name;
};

constexpr std::array kLanguages{
    Entry{Language::English, "en", "English"},   Entry{Language::French, "fr", "French"},
    Entry{Language::Japanese, "ja", "Japanese"}, Entry{Language::Chinese, "zh", "Chinese"},
    Entry{Language::Korean, "ko", "Korean"},     Entry{Language::Other, "", "Other"},
};

const Entry& EntryOf(Language language) {
    // The search result is dereferenced without a test, so each enum value must have a row.
    return *std::ranges::find(kLanguages, language, &Entry::language);
}

}  // namespace

Language LanguageOfLocale(std::string_view locale) {
    // Cutting at the first separator turns "zh_CN" into "zh"; without one the whole text is
    // compared. Case counts, so "FR" gives `Other`.
    const auto* found = std::ranges::find(kLanguages, locale.substr(0, locale.find_first_of("_-.")), &Entry::code);
    return found == kLanguages.end() ? Language::Other : found->language;
}

std::string_view NameOf(Language language) {
    return EntryOf(language).name;
}

std::string_view CodeOf(Language language) {
    return EntryOf(language).code;
}

}  // namespace Zelmor
