/*
 * Builds small displays on a pill: a badge, a counter and a progress bar. Each adds its label
 * last, so that the text lies over the pictures. Counter and bar derive their text size from the
 * height they have when made, so resizing one later leaves its text as it was.
 */
#include "content/kit/Indicators.h"

namespace Zelmor::Kit {

Badge AddBadge(Parent parent, std::string text, const Anchor& anchor) {
    Badge badge;
    badge.object = AddImage(parent, "Badge", Shapes().pill, Theme::kInk, anchor.OrSized(68, 68))->Owner();
    badge.face = AddImage(badge.object, "Face", Shapes().pill, Theme::kAlert, Anchor::Fill(Theme::kOutline - 1));
    badge.label = AddLabel(badge.object, "Label", {std::move(text), Anchor::Fill(10), 46});
    badge.label->style.outlineWidth = 0;
    return badge;
}

Counter AddCounter(Parent parent, std::string name, SpritePtr icon, const Anchor& anchor) {
    Counter counter;
    counter.back =
        AddImage(parent, std::move(name), Shapes().pill, Theme::kInk.WithAlpha(0.6F), anchor.OrSized(280, 84));
    counter.object = counter.back->Owner();
    const float height = counter.back->Rectangle().Height();
    // At a height of 84 the icon is 109.2 wide around 33.6, so it juts 21 out of the pill and ends
    // at 88.2, just where the label begins.
    counter.icon = AddIcon(counter.object, "Icon", std::move(icon), Anchor::Left(0.4F * height).Sized(1.3F * height));
    counter.label =
        AddLabel(counter.object, "Label", {"0", Anchor::Fill(1.05F * height, 0.3F * height, 0, 0), 0.7F * height});
    return counter;
}

ProgressBar AddProgressBar(Parent parent, std::string name, const Anchor& anchor, Color color) {
    ProgressBar bar;
    bar.outline = AddImage(parent, std::move(name), Shapes().pill, Theme::kInk, anchor.OrSized(640, 64));
    bar.object = bar.outline->Owner();
    bar.track = AddImage(bar.object, "Track", Shapes().pill, Theme::kWell, Anchor::Fill(Theme::kOutline));
    bar.fill = AddImage(bar.object, "Fill", Shapes().glossyPill, color, Anchor::Fill(Theme::kOutline));
    // The fill keeps its full size and shows a share of it, so progress is set by the fill amount
    // and not by the width.
    bar.fill->fillMethod = FillMethod::Horizontal;
    bar.fill->SetFillAmount(0);
    bar.label =
        AddLabel(bar.object, "Label", {"", Anchor::Fill(20, 20, 0, 0), 0.64F * bar.outline->Rectangle().Height()});
    return bar;
}

}  // namespace Zelmor::Kit
