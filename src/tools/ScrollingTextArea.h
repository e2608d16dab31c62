#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Zelmor {

class RectTransform;
class ScrollView;
class Text;

/// A log along the bottom of the screen, on a canvas of its own. Lengths are in pixels.
class ScrollingTextArea : public Component {
public:
    Vector2 scrollPosition;  // from the top of the log; long lines wrap, so x stays 0
    int height = 0;
    int xPadding = 0;
    int yPadding = 0;

    /// Adds an entry, stamped with the time in UTC, and scrolls to it.
    void Append(std::string_view append, bool newline);
    const std::string& GetText() const { return text; }

    void StartStep() override;
    void AfterFrameStep() override;

private:
    void FitToScreen() const;
    void Scroll();

    std::string text;
    Ref<ScrollView> view;
    Ref<Text> label;
    Ref<RectTransform> scrollbar;
    Ref<RectTransform> thumb;
    float shownPosition = 0;
};

}  // namespace Zelmor
