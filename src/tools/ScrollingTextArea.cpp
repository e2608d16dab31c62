#include "tools/ScrollingTextArea.h"

#include <fmt/core.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/text/Text.h"
#include "engine/device/Calendar.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace Zelmor {
namespace {

constexpr float kFontSize = 28;
constexpr float kTextMargin = 10;
constexpr float kScrollbarShare = 0.05F;  // of the screen's width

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
    if (newline && !text.empty()) text += '\n';
    text += fmt::format("[{}] {}", Calendar::UtcNow().ToTimeString(), append);
    scrollPosition = {0, kInfinity};
}

void ScrollingTextArea::StartStep() {
    const auto canvas = Owner().CreateChild("Console");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();

    SceneObject& area = AddGraphic<Image>(*canvas, "Area", kBlack.WithAlpha(0.7F))->Owner();
    Pin(RectTransform::Of(area), {0, 0}, {xPadding, yPadding});
    area.AddComponent<RectMask>();

    label = AddGraphic<Text>(area, "Log", kWhite);
    label->style = {kFontSize, TextAlign::Left, TextVerticalAlign::Top, /*wrap=*/true};
    Pin(label->Rectangle(), {0, 1}, {kTextMargin, 0});

    scrollbar = AddGraphic<Image>(area, "Scrollbar", kWhite.WithAlpha(0.1F))->Rectangle();
    Pin(*scrollbar, {1, 1});
    thumb = AddGraphic<Image>(scrollbar->Owner(), "Thumb", kWhite.WithAlpha(0.4F))->Rectangle();
    thumb->Stretch();

    view = area.AddComponent<ScrollView>();
    view->content = label->Rectangle();
    view->horizontal = false;
}

void ScrollingTextArea::AfterFrameStep() {
    label->SetText(text);
    FitToScreen();
    Scroll();
}

void ScrollingTextArea::FitToScreen() const {
    const Vector2 size(Screen::Width() - 2 * xPadding, height);
    view->Rectangle().SetSize(size);
    scrollbar->SetSize({kScrollbarShare * static_cast<float>(Screen::Width()), size.y});

    RectTransform& page = label->Rectangle();
    page.SetSize({size.x - scrollbar->Width() - 2 * kTextMargin, page.Height()});
    page.SetSize({page.Width(), std::max(label->PreferredSize().y + kTextMargin, size.y)});
}

void ScrollingTextArea::Scroll() {
    RectTransform& page = label->Rectangle();
    const float window = view->Rectangle().Height();
    if (scrollPosition.y != shownPosition) {
        view->StopMovement();
        page.SetAnchoredPosition({kTextMargin, Clamp(scrollPosition.y, 0, page.Height() - window)});
    }
    shownPosition = page.AnchoredPosition().y;
    scrollPosition = {0, shownPosition};
    thumb->SetAnchors({0, Clamp01(1 - (shownPosition + window) / page.Height())},
                      {1, Clamp01(1 - shownPosition / page.Height())});
}

}  // namespace Zelmor
