/*
 * Holds a UTF-8 string that is edited at its end, and one static reference to the field being
 * edited. Typing and erasing go through `SetText`, which notifies of a change. `Show` has to
 * follow a change of text or focus, because the placeholder and the caret depend on them.
 */
#include "engine/canvas/controls/TextField.h"

#include "engine/canvas/text/Text.h"
#include "engine/canvas/text/Unicode.h"
#include "engine/core/Time.h"

namespace Zelmor {
namespace {

constexpr double kBlinkPeriod = 1;  // seconds

}  // namespace

void TextField::SetText(std::string_view newText) {
    if (newText == text) return;
    SetTextWithoutNotify(newText);
    onValueChanged.Invoke(text);
}

void TextField::SetTextWithoutNotify(std::string_view newText) {
    text = newText;
    Show();
}

void TextField::Type(std::string_view typed) {
    std::u32string characters = DecodeUtf8(text);
    for (const char32_t character : DecodeUtf8(typed)) {
        // Counts code points, not bytes, and is checked for each character: with a limit of 5,
        // typing "xyz" after "abcd" leaves "abcdx".
        const bool hasRoom = characterLimit <= 0 || Count(characters) < characterLimit;
        if (hasRoom && character >= U' ') characters += character;
    }
    SetText(EncodeUtf8(characters));
}

void TextField::EraseLast() {
    std::u32string characters = DecodeUtf8(text);
    // Removes a whole code point, where cutting the string itself could leave part of one.
    if (!characters.empty()) characters.pop_back();
    SetText(EncodeUtf8(characters));
}

void TextField::EndEditing() {
    if (focused != this) return;
    // Cleared before `Show`, which then hides the caret, and before the listeners, for whom a
    // second `EndEditing` does nothing.
    focused = nullptr;
    Show();
    onEndEdit.Invoke(text);
}

void TextField::FrameStep() {
    if (focused != this) return;
    if (!IsInteractable()) {
        EndEditing();
    } else if (caret && label) {
        caret->SetLocalPosition({label->EndPosition(), 0});
        caret->SetActive(std::fmod(Time::UnscaledNow(), kBlinkPeriod) < kBlinkPeriod / 2);
    }
}

void TextField::OnDisable() {
    Control::OnDisable();
    EndEditing();
}

void TextField::OnPointerClick(const PointerEvent& /*event*/) {
    if (!IsInteractable()) return;
    focused = this;
    Show();
}

void TextField::Show() const {
    if (label) label->SetText(text);
    if (placeholder) placeholder->SetActive(text.empty() && focused != this);
    if (caret && focused != this) caret->SetActive(false);
}

}  // namespace Zelmor
