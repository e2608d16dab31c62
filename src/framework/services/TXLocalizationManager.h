#pragma once

#include <string>
#include <string_view>

#include "engine/core/PerRun.h"
#include "engine/device/Language.h"

namespace Zelmor {

/// Texts are written in English, and the English text is the key of its translations.
class TXLocalizationManager {
public:
    /// Settles the game's language, once, at boot. Until then it is none of the five.
    static void CheckIfEnglishOrChineseOrJapanese();
    /// The first of English, Japanese, Chinese, French and Korean that either argument hints at; otherwise English.
    static Language ChooseLanguage(std::string tableLanguageName, Language systemLanguage);

    static bool isEnglishLangage() { return *language == Language::English; }
    static bool isChinese() { return *language == Language::Chinese; }
    static bool isJapanese() { return *language == Language::Japanese; }
    static bool isFrench() { return *language == Language::French; }
    static bool isKorean() { return *language == Language::Korean; }

    /// A text without a translation comes back as it is.
    static std::string Translate(std::string_view text);

private:
    static inline PerRun<Language> language{Language::Other};
};

}  // namespace Zelmor
