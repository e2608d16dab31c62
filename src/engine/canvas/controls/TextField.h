#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/controls/Control.h"
#include "engine/core/Event.h"

namespace Zelmor {

class Text;

/// One line of typed text. A tap gives it the keyboard; the enter key or a press elsewhere takes it away.
class TextField final : public Control {
public:
    Ref<Text> label;
    /// Active while the field is empty and not being edited.
    Ref<SceneObject> placeholder;
    /// A child of the label that blinks at the text's end during editing.
    Ref<SceneObject> caret;
    /// For typing; 0 is no limit.
    int characterLimit = 0;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& GetText() const { return text; }
    /// Notifies only on a change.
    void SetText(std::string_view newText);
    void SetTextWithoutNotify(std::string_view newText);

    /// The field that has the keyboard, if any.
    static Ref<TextField> Focused() { return focused; }
    void Type(std::string_view typed);
    void EraseLast();
    void EndEditing();

    void OnEnable() override { Show(); }
    void FrameStep() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Show() const;

    static inline Ref<TextField> focused;
    std::string text;
};

}  // namespace Zelmor
