#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Zelmor {

class RectTransform;
class Scrollbar;
class ScrollView;
class Text;

/// A log along the bottom of the screen, on a canvas of its own. Lines are not broken: a long one scrolls sideways.
/// Lengths are in pixels.
class ScrollingTextArea : public Component {
public:
    Vector2 scrollPosition;  // from the top left of the log
    int height = 0;
    int xPadding = 0;
    int yPadding = 0;

    /// Adds an entry, stamped with the time in UTC, and scrolls to it.
    void Append(std::string_view append, bool newline);
    const std::string& GetText() const { return text; }

    void StartStep() override;
    void AfterFrameStep() override;

private:
    static Ref<Scrollbar> AddScrollbar(SceneObject& area, bool isVertical);
    void FitToScreen() const;
    void Scroll();

    std::string text;
    Ref<ScrollView> view;
    Ref<RectTransform> page;
    Ref<Text> label;
    Ref<Scrollbar> vertical;
    Ref<Scrollbar> horizontal;  // shown only while a line is wider than the log
    Vector2 shownPosition;
};

}  // namespace Zelmor
