/*
 * Builds the kit's tappable controls from plates, labels and icons. A card or disc goes through
 * `MakePressable`, which adds the button, its hit margin and the tap feedback; the builder then
 * sizes icon and label from the plate's height at that moment, so a later resize does not rescale
 * them. Text buttons and `MakeButton` have no plate and bypass that step, and `MakeButton` adds no
 * sound or squash.
 */
#include "content/kit/Buttons.h"

#include "framework/feedback/SoundButtons.h"
#include "ui/buttons/ButtonAnimations.h"

namespace Zelmor::Kit {
namespace {

constexpr float kSidePadding = 32;

void AddPressFeedback(const Ref<SceneObject>& button) {
    button->AddComponent<ButtonOnClickedSound>();
    button->AddComponent<Internal::ButtonAnimation>();
}

ButtonParts MakePressable(const Plate& plate) {
    ButtonParts parts{plate, plate.object->AddComponent<Button>()};
    parts.button->image = plate.face;
    // The margin adds to each side half of what the face lacks, and at least the outline's width.
    // An 80 square button has a face of 66, which lacks 54, so 27 a side brings it to 120; a face
    // of 126 lacks nothing and still gets 7.
    const Vector2 shortfall = Theme::kSmallestTarget - plate.face->Rectangle().Size();
    plate.face->raycastMargin = glm::max(shortfall / 2.0F, Theme::kOutline);
    AddPressFeedback(plate.object);
    return parts;
}

/// The face without its lip, narrowed from the left.
Anchor OnFace(float left) {
    return Anchor::Fill(left, kSidePadding, Theme::kOutline, Theme::kOutline + Theme::kLip);
}

}  // namespace

ButtonParts AddButton(Parent parent, std::string name, const ButtonOptions& options) {
    ButtonParts parts =
        MakePressable(AddCard(parent, std::move(name), options.anchor.OrSized(560, 160), options.color));
    const float iconSize = std::min(0.66F * parts.outline->Rectangle().Height(), 130.0F);
    if (options.icon) {
        const Anchor place = options.label.empty() ? Anchor::Center() : Anchor::Left(kSidePadding + iconSize / 2);
        // Half a lip above the plate's middle lies the middle of the face without its lip.
        parts.icon = AddIcon(parts.object, "Icon", options.icon, place.Moved(0, Theme::kLip / 2).Sized(iconSize));
    }
    if (!options.label.empty()) {
        // At a height of 160 the icon is 105.6 wide, so the label starts at 32 + 105.6 + 8 =
        // 145.6.
        const float left = kSidePadding + (options.icon ? iconSize + 8 : 0);
        parts.label = AddLabel(parts.object, "Label", {options.label, OnFace(left), options.textSize});
    }
    return parts;
}

ButtonParts AddVideoButton(Parent parent, std::string name, std::string label, const Anchor& anchor) {
    return AddButton(parent, std::move(name), {std::move(label), anchor, Theme::kVideo, Icons().video});
}

ButtonParts AddRoundButton(Parent parent, std::string name, const ButtonOptions& options) {
    ButtonParts parts =
        MakePressable(AddDisc(parent, std::move(name), options.anchor.OrSized(140, 140), options.color));
    const float size = parts.outline->Rectangle().Height();
    if (options.icon) {
        parts.icon = AddIcon(parts.object, "Icon", options.icon, Anchor::Center(0, 0.03F * size).Sized(0.62F * size));
    }
    if (!options.label.empty()) {
        parts.label = AddLabel(parts.object, "Label",
                               {options.label, Anchor::Bottom(-6).Sized(1.3F * size, 0), Theme::kSmallText});
    }
    return parts;
}

ButtonParts AddCloseButton(Parent parent, const Anchor& anchor) {
    return AddRoundButton(parent, "Close",
                          {.anchor = anchor.OrSized(120, 120), .color = Theme::kAlert, .icon = Icons().close});
}

ButtonParts AddTextButton(Parent parent, std::string name, std::string label, const Anchor& anchor) {
    ButtonParts parts;
    // The clear image is both object and face, and `outline` stays empty, unlike on the other
    // buttons.
    parts.face = AddImage(parent, std::move(name), nullptr, kClear, anchor.OrSized(560, Theme::kSmallestTarget));
    parts.object = parts.face->Owner();
    parts.button = MakeButton(parts.face);
    parts.label = AddLabel(parts.object, "Label", {std::move(label), Anchor::Fill()});
    AddPressFeedback(parts.object);
    return parts;
}

Ref<Button> MakeButton(const Ref<Image>& image) {
    image->raycastTarget = true;
    auto button = image->Owner().AddComponent<Button>();
    button->image = image;
    return button;
}

}  // namespace Zelmor::Kit
