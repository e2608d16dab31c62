#pragma once

#include <string_view>

namespace Zelmor {

enum class Language { English, French, Japanese, Chinese, Korean, Other };

/// From a locale such as "fr" or "zh_CN".
Language LanguageOfLocale(std::string_view locale);
/// In English: "French".
std::string_view NameOf(Language language);
/// "fr".
std::string_view CodeOf(Language language);

}  // namespace Zelmor
