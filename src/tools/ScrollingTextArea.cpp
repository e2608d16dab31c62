/*
 * Builds an on-screen text log at run time and lays it out again after each frame. StartStep
 * creates the objects once: a canvas, a masked area, a page that moves inside it, the label and
 * two scrollbars. Append touches only the string and the wanted scroll position, so the new entry
 * shows up at the next AfterFrameStep. That step gives the text to the label, fits the sizes to it
 * and then scrolls, in this order, because each part uses the result of the one before.
 */
#include "tools/ScrollingTextArea.h"

#include <fmt/core.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Scrollbar.h"
#include "engine/canvas/text/Text.h"
#include "engine/device/Calendar.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {
namespace {

constexpr float kFontSize = 28;
constexpr float kTextMargin = 10;
constexpr float kVerticalScrollbarShare = 0.05F;  // of the screen's width, as is the next
constexpr float kHorizontalScrollbarShare = 0.035F;

template <class Kind>
Ref<Kind> AddGraphic(SceneObject& parent, std::string name, Color color) {
    Ref<Kind> graphic = parent.CreateChild(std::move(name))->AddComponent<Kind>();
    graphic->color = color;
    return graphic;
}

/// Hangs a rectangle by one of its corners in the same corner of its parent.
void Pin(RectTransform& rectangle, Vector2 corner, Vector2 position = {}) {
    rectangle.SetAnchors(corner, corner);
    rectangle.SetPivot(corner);
    rectangle.SetAnchoredPosition(position);
}

}  // namespace

void ScrollingTextArea::Append(std::string_view append, bool newline) {
    // The break goes before the entry, so the first one does not leave a blank line above it.
    // Without `newline` the entry carries on the last line, still with a time stamp of its own.
    if (newline && !text.empty()) text += '\n';
    text += fmt::format("[{}] {}", Calendar::UtcNow().ToTimeString(), append);
    // Infinity stands for the bottom, whose place is not known until the page has been sized.
    // Scroll clamps it and writes the real position back.
    scrollPosition = {0, kInfinity};
}

void ScrollingTextArea::StartStep() {
    const auto canvas = Owner().CreateChild("Console");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();

    SceneObject& area = AddGraphic<Image>(*canvas, "Area", kBlack.WithAlpha(0.7F))->Owner();
    Pin(RectTransform::Of(area), {0, 0}, {xPadding, yPadding});
    area.AddComponent<RectMask>();

    page = RectTransform::Of(*area.CreateChild("Page"));
    // Anchor and pivot are both the top left corner, so moving the page up (positive y) or left
    // (negative x) brings later text into view. Scroll depends on these signs.
    Pin(*page, {0, 1});
    label = AddGraphic<Text>(page->Owner(), "Log", kWhite);
    label->style = {kFontSize, TextAlign::Left, TextVerticalAlign::Top};
    Pin(label->Rectangle(), {0, 1}, {kTextMargin, 0});

    vertical = AddScrollbar(area, true);
    horizontal = AddScrollbar(area, false);

    view = area.AddComponent<ScrollView>();
    view->content = page;
    view->SetVerticalScrollbar(vertical);
    view->SetHorizontalScrollbar(horizontal);
}

/// The vertical bar hangs from the top right, the horizontal one from the bottom left.
Ref<Scrollbar> ScrollingTextArea::AddScrollbar(SceneObject& area, bool isVertical) {
    const char* name = isVertical ? "Vertical Scrollbar" : "Horizontal Scrollbar";
    SceneObject& track = AddGraphic<Image>(area, name, kWhite.WithAlpha(0.1F))->Owner();
    Pin(RectTransform::Of(track), isVertical ? Vector2(1, 1) : Vector2(0, 0));
    const Ref<RectTransform> thumb = AddGraphic<Image>(track, "Thumb", kWhite.WithAlpha(0.4F))->Rectangle();
    thumb->Stretch();
    const Ref<Scrollbar> bar = track.AddComponent<Scrollbar>();
    bar->isVertical = isVertical;
    bar->handleRect = thumb;
    return bar;
}

void ScrollingTextArea::AfterFrameStep() {
    label->SetText(text);
    FitToScreen();
    Scroll();
}

/// Sizes the log to the screen, and its page to the text with room for the scrollbars beside and below it.
void ScrollingTextArea::FitToScreen() const {
    const Vector2 window(Screen::Width() - 2 * xPadding, height);
    const auto screenWidth = static_cast<float>(Screen::Width());
    view->Rectangle().SetSize(window);

    const Vector2 lines = label->PreferredSize();
    label->Rectangle().SetSize(lines);
    const float barWidth = kVerticalScrollbarShare * screenWidth;
    const float pageWidth = lines.x + 2 * kTextMargin + barWidth;
    // The vertical bar's width counts as part of the page. On a screen 1000 wide with an xPadding
    // of 20 the window is 960; a line of 900 needs 900 + 20 + 50 = 970, so the horizontal bar
    // appears, 35 high.
    const bool wide = pageWidth > window.x;
    const float barHeight = wide ? kHorizontalScrollbarShare * screenWidth : 0;

    horizontal->Owner().SetActive(wide);
    horizontal->Rectangle().SetSize({window.x - barWidth, barHeight});
    vertical->Rectangle().SetSize({barWidth, window.y - barHeight});
    // The page is never smaller than the window, which keeps the travel in Scroll from going
    // negative.
    page->SetSize(glm::max(Vector2(pageWidth, lines.y + kTextMargin + barHeight), window));
}

void ScrollingTextArea::Scroll() {
    const Vector2 window = view->Rectangle().Size();
    const Vector2 length = page->Size();
    // The two differ only if somebody has set scrollPosition since the last frame. If not, the
    // page stays where the view has put it.
    if (scrollPosition != shownPosition) {
        view->StopMovement();
        const Vector2 travel = length - window;
        page->SetAnchoredPosition({-Clamp(scrollPosition.x, 0, travel.x), Clamp(scrollPosition.y, 0, travel.y)});
    }
    // Reading the position back lets scrolling done through the view reach scrollPosition, and
    // makes both values equal for the next frame's comparison.
    shownPosition = {-page->AnchoredPosition().x, page->AnchoredPosition().y};
    scrollPosition = shownPosition;
}

}  // namespace Zelmor
