/*
 * Picks the game's language from the name of the localization table and the system language, then
 * looks up translations by their English text. Before the choice is made the language counts as
 * not English, so `Translate` does search the table.
 */
#include "framework/services/TXLocalizationManager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/device/Device.h"
#include "engine/device/Localization.h"

namespace Zelmor {
namespace {

struct LanguageHint {
    std::string_view partOfName;
    Language language;
};

constexpr std::array<LanguageHint, 6> kHints{{{"english", Language::English},
                                              {"japan", Language::Japanese},
                                              {"chine", Language::Chinese},
                                              {"zh", Language::Chinese},
                                              {"fr", Language::French},
                                              {"ko", Language::Korean}}};

}  // namespace

void TXLocalizationManager::CheckIfEnglishOrChineseOrJapanese() {
    *language = ChooseLanguage(Localization::CurrentLanguageName(), Device::SystemLanguage());
}

Language TXLocalizationManager::ChooseLanguage(std::string tableLanguageName, Language systemLanguage) {
    // `std::tolower` is undefined for negative values, hence the `unsigned char`.
    std::ranges::transform(tableLanguageName, tableLanguageName.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    for (const LanguageHint& hint : kHints) {
        // The order of the hints outranks the source: a table named "French" on a Japanese system
        // gives Japanese, as that hint is tried first. An empty name leaves the choice to the
        // system language.
        const bool isNamed = tableLanguageName.find(hint.partOfName) != std::string::npos;
        if (isNamed || systemLanguage == hint.language) return hint.language;
    }
    return Language::English;
}

std::string TXLocalizationManager::Translate(std::string_view text) {
    if (isEnglishLangage()) return std::string(text);
    return Localization::Find(text).value_or(std::string(text));
}

}  // namespace Zelmor
