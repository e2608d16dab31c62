/*
 * Replaces a label's text once, at the start, with its translation in the chosen letter case. The
 * label's own text is the lookup key, so it must still be the English one when this runs.
 */
#include "framework/services/TXLocalize.h"

#include "engine/canvas/text/Text.h"
#include "engine/canvas/text/Unicode.h"
#include "framework/services/TXLocalizationManager.h"

namespace Zelmor {
namespace {

/// Lower case, with a capital at the start and, for a title, after every blank.
std::string Capitalised(std::string_view text, bool isTitle) {
    std::string result;
    bool takesCapital = true;
    // Decoding into whole characters keeps a letter of several bytes in one piece for
    // `ToUpperCase`.
    for (const char32_t character : DecodeUtf8(ToLowerCase(text))) {
        const std::string letter = EncodeUtf8({&character, 1});
        result += takesCapital ? ToUpperCase(letter) : letter;
        // "HELLO big world" becomes "Hello Big World" as a title, and "Hello big world" otherwise.
        takesCapital = isTitle && character == U' ';
    }
    return result;
}

std::string Modified(const std::string& text, TermModification modification) {
    switch (modification) {
        case TermModification::UpperCase:
            return ToUpperCase(text);
        case TermModification::LowerCase:
            return ToLowerCase(text);
        case TermModification::UpperCaseFirst:
            return Capitalised(text, false);
        case TermModification::TitleCase:
            return Capitalised(text, true);
        case TermModification::None:
            break;
    }
    return text;
}

}  // namespace

void TXLocalize::StartStep() {
    // The case is changed after the lookup, because a changed key might not be found.
    if (text) text->SetText(Modified(TXLocalizationManager::Translate(text->GetText()), termModification));
}

}  // namespace Zelmor
