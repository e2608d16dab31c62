#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/device/Language.h"

namespace Zelmor {

/// The translation tables. Every file in assets/translations/ maps English texts to their translations:
///
///     {"RETRY": {"fr": "REJOUER", "ja": "リトライ", "ko": "다시 하기", "zh": "重试"}}
class Localization {
public:
    /// The device's language where the game has it, otherwise English.
    static Language CurrentLanguage();
    /// "French".
    static std::string CurrentLanguageName() { return std::string(NameOf(CurrentLanguage())); }
    /// The term in the current language, if a table has it.
    static std::optional<std::string> Find(std::string_view term);
};

}  // namespace Zelmor
