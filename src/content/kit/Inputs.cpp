/*
 * Builds the toggle, the slider and the text field. Each starts in `AddControl`, which puts the
 * control on a clear image that takes hits, and then hangs the visible parts below it and hands
 * them to the control. Starting values are set last, once those parts are assigned, and without a
 * notification, so building a screen does not look like a player's input.
 */
#include "content/kit/Inputs.h"

#include "content/kit/Panels.h"

namespace Zelmor::Kit {
namespace {

constexpr float kKnob = 96;
constexpr float kTrackHeight = 48;

/// The whole of a control's rectangle takes hits, however slim it looks.
template <class Kind>
Ref<Kind> AddControl(Parent parent, std::string name, const Anchor& anchor, float usualWidth) {
    const auto area =
        AddImage(parent, std::move(name), nullptr, kClear, anchor.OrSized(usualWidth, Theme::kSmallestTarget));
    area->raycastTarget = true;
    auto control = area->Owner().AddComponent<Kind>();
    control->image = area;
    return control;
}

Ref<SceneObject> AddSwitchState(Parent parent, std::string name, Color color, const Anchor& knob) {
    Ref<SceneObject> state =
        AddImage(parent, std::move(name), Shapes().pill, color, Anchor::Fill(Theme::kOutline))->Owner();
    AddDisc(state, "Knob", knob.Sized(kKnob), kWhite);
    return state;
}

}  // namespace

Ref<Toggle> AddToggle(Parent parent, std::string name, const Anchor& anchor, bool isOn) {
    auto toggle = AddControl<Toggle>(parent, std::move(name), anchor, 190);
    const Ref track =
        AddImage(toggle->Owner(), "Track", Shapes().pill, Theme::kInk, Anchor::Center().Across(84))->Owner();
    // The state lies 7 inside the track, so the knob's centre is 7 + 39 = 46 from the track's end,
    // and its radius of 48 juts 2 beyond it.
    const float inset = kKnob / 2 - Theme::kOutline - 2;
    toggle->shownWhenOff = AddSwitchState(track, "Off", Theme::kMuted, Anchor::Left(inset));
    toggle->shownWhenOn = AddSwitchState(track, "On", Theme::kGo, Anchor::Right(inset));
    // Both states overlap, so one has to be hidden; off is the starting look, and the setter below
    // applies `isOn`.
    toggle->shownWhenOn->SetActive(false);
    toggle->SetIsOnWithoutNotify(isOn);
    return toggle;
}

Ref<Slider> AddSlider(Parent parent, std::string name, const Anchor& anchor, float value) {
    auto slider = AddControl<Slider>(parent, std::move(name), anchor, 640);
    const Ref track =
        AddImage(slider->Owner(), "Track", Shapes().pill, Theme::kInk, Anchor::Center().Across(kTrackHeight))->Owner();
    AddImage(track, "Hollow", Shapes().pill, Theme::kWell, Anchor::Fill(Theme::kOutline));

    // The knob's centre moves in here, half a knob from either end, so at 0 and 1 its edge meets
    // the track's end. A track of 640 leaves 544 to travel.
    const auto travel = AddNode(track, "Travel", Anchor::Fill(kKnob / 2, kKnob / 2, Theme::kOutline, Theme::kOutline));
    // The fill starts 41 before the travel area, which is 7 from the track's end, just inside the
    // outline.
    const Anchor fromTrackStart = Anchor::Fill(Theme::kOutline - kKnob / 2, 0, 0, 0);
    slider->fillRect = AddImage(travel, "Fill", Shapes().glossyPill, Theme::kGold, fromTrackStart)->Rectangle();
    slider->handleRect = AddDisc(travel, "Knob", Anchor::Center().Sized(kKnob), kWhite).outline->Rectangle();
    slider->SetValueWithoutNotify(value);
    return slider;
}

Ref<TextField> AddTextField(Parent parent, std::string name, const Anchor& anchor, std::string placeholder) {
    auto field = AddControl<TextField>(parent, std::move(name), anchor, 640);
    const Ref object = field->Owner();
    AddWell(object, "Outline", Anchor::Fill(), Theme::kInk);
    // The outline's corner radius is 48 * 0.75 = 36; 7 further in, 48 * 0.61 gives about 29, so
    // the rim keeps its width around the corners.
    AddWell(object, "Paper", Anchor::Fill(Theme::kOutline), Theme::kPaper)->borderScale = 0.61F;

    LabelOptions line{.anchor = Anchor::Fill(32, 32, 0, 0), .color = Theme::kInk, .align = TextAlign::Left};
    field->label = AddLabel(object, "Text", line);
    // Typed text must appear as it is, even if it looks like markup.
    field->label->style.richText = false;
    line.text = std::move(placeholder);
    const auto hint = AddLabel(object, "Placeholder", line);
    hint->color.a = 0.4F;
    field->placeholder = hint->Owner();

    const auto caret = AddImage(field->label->Owner(), "Caret", nullptr, Theme::kPlain, Anchor::Center().Sized(6, 64));
    // The pivot is half a width left of the caret, so the 6 wide bar stands 3 to the right of its
    // position, clear of the letter before it.
    caret->Rectangle().SetPivot({-0.5F, 0.5F});
    field->caret = caret->Owner();
    field->caret->SetActive(false);
    return field;
}

}  // namespace Zelmor::Kit
