/*
 * Builds a banner and a card from canvas objects when they are first needed, and keeps them for
 * reuse. Each showing of the card fills in its texts, bar and buttons again, and hiding only
 * deactivates it. The parts are looked up by name, so the names given while building must match
 * those used while filling.
 */
#include "publisher/local/PlaceholderScreens.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/sprites/SpritePainter.h"
#include "engine/canvas/text/Text.h"
#include "engine/device/Localization.h"
#include "engine/scene/World.h"
#include "publisher/Publisher.h"

namespace Zelmor {
namespace {

constexpr int kBannerOrder = 30000;
// One above the banner, so that a card covers it.
constexpr int kCardOrder = 30001;
constexpr Color kNight = Color::Hex(0x1B2340);
constexpr Color kSlate = Color::Hex(0x2E3A66);
constexpr Color kMist = Color::Hex(0xB9C4EA);
constexpr Color kGreen = Color::Hex(0x3DBE5B);
constexpr Color kBlue = Color::Hex(0x56669F);

std::string Translated(std::string_view text) {
    // The English text is itself the key, and is shown as it stands when there is no translation.
    return Localization::Find(text).value_or(std::string(text));
}

Ref<SceneObject> CreateCanvas(std::string name, int sortingOrder) {
    const auto root = SceneObject::Create(std::move(name));
    // The canvases are created once and then held, so they must survive a change of scene.
    root->KeepAcrossLoads();
    root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    root->AddComponent<CanvasScaler>();
    root->AddComponent<GraphicRaycaster>();
    return root;
}

/// Centred across its parent, `height` above the middle.
Ref<SceneObject> AddBox(const Ref<SceneObject>& parent, std::string name, Vector2 size, float height) {
    const auto box = parent->CreateChild(std::move(name));
    RectTransform::Of(*box).SetSizeDelta(size);
    RectTransform::Of(*box).SetAnchoredPosition({0, height});
    return box;
}

Ref<Image> Paint(const Ref<SceneObject>& box, Color color, int cornerRadius = 0) {
    const auto image = box->AddComponent<Image>();
    image->color = color;
    // A radius of 0 leaves the image without a sprite, as a plain rectangle.
    if (cornerRadius > 0) image->sprite = SpritePainter::RoundedRectangle(cornerRadius);
    return image;
}

Ref<Text> Write(const Ref<SceneObject>& box, float fontSize, Color color) {
    const auto text = box->AddComponent<Text>();
    // Translations differ in length, so the text wraps and shrinks to stay in its box.
    text->style = {.fontSize = fontSize, .wrap = true, .shrinkToFit = true};
    text->color = color;
    return text;
}

void AddButton(const Ref<SceneObject>& panel, std::string name, float height) {
    const auto button = AddBox(panel, std::move(name), {600, 140}, height);
    Paint(button, kBlue, 48);
    button->AddComponent<Button>();
    // The label's box leaves 30 units free at each side of the button, and 15 above and below.
    Write(AddBox(button, "Label", {540, 110}, 0), 60, kWhite);
}

Ref<SceneObject> CreateCard() {
    const auto root = CreateCanvas("PublisherCard", kCardOrder);
    const auto backdrop = root->CreateChild("Backdrop");
    // Fills the whole canvas, so nothing of the game shows around the panel.
    RectTransform::Of(*backdrop).Stretch();
    Paint(backdrop, kNight);

    const auto panel = AddBox(root, "Panel", {880, 920}, 0);
    Paint(panel, kSlate, 64);
    Write(AddBox(panel, "Title", {780, 130}, 320), 88, kWhite);
    Write(AddBox(panel, "Message", {740, 260}, 110), 56, kMist);
    const Vector2 barSize{600, 32};
    const auto bar = AddBox(panel, "Bar", barSize, -120);
    Paint(bar, kNight, 16);
    // The fill has the full size of the bar and is cut off horizontally by its fill amount, so no
    // layout changes as it grows.
    Paint(AddBox(bar, "Fill", barSize, 0), kGreen, 16)->fillMethod = FillMethod::Horizontal;
    // This button spans heights -210 to -70 and the bar -136 to -104, so they overlap. A card
    // should use one or the other: ads show the bar, the consent card the option.
    AddButton(panel, "Option", -140);
    AddButton(panel, "Close", -320);
    return root;
}

Ref<SceneObject> CreateBanner() {
    const auto root = CreateCanvas("PublisherBanner", kBannerOrder);
    const auto strip = AddBox(root, "Strip", {0, 0}, 0);
    // With a size of zero, the strip's extent comes from the anchors alone: the full width, and
    // 0.045 of the height, which is 90 units on a canvas 2000 high.
    RectTransform::Of(*strip).SetAnchors({0, 0}, {1, Publisher::kBannerHeight});
    // The strip ignores taps, so they reach whatever lies beneath it.
    Paint(strip, kNight.WithAlpha(0.85F))->raycastTarget = false;
    // Set once while building, unlike the card's texts, which are translated at every showing.
    Write(AddBox(strip, "Label", {900, 60}, 0), 36, kMist)->SetText(Translated("PLACEHOLDER AD"));
    return root;
}

void Offer(SceneObject& button, const PlaceholderCard::Choice& choice) {
    // A choice without an action hides its button, and its other fields are not read.
    button.SetActive(choice.onTap != nullptr);
    if (!choice.onTap) return;
    button.GetComponent<Image>()->color = choice.isInviting ? kGreen : kBlue;
    button.GetComponentInChildren<Text>()->SetText(Translated(choice.label));
    Event<>& onClick = button.GetComponent<Button>()->onClick;
    // The card is filled again on each frame of an ad, so without this the actions would pile up
    // and one tap would run them all.
    onClick.Clear();
    onClick.Add(choice.onTap);
}

}  // namespace

void PlaceholderScreens::ShowBanner() {
    // A further call finds the banner in place and changes nothing.
    if (!banner) World::Author([this] { banner = CreateBanner(); });
}

void PlaceholderScreens::ShowCard(const PlaceholderCard& content) {
    if (!card) World::Author([this] { card = CreateCard(); });
    // The card may have been hidden since its last use.
    card->SetActive(true);
    card->Find("Title")->GetComponent<Text>()->SetText(Translated(content.title));
    card->Find("Message")->GetComponent<Text>()->SetText(Translated(content.message));
    card->Find("Bar")->SetActive(content.progress.has_value());
    // The fill lies inside the bar, so the search has to reach nested objects, even under a bar
    // that was just deactivated.
    card->Find("Fill")->GetComponent<Image>()->SetFillAmount(content.progress.value_or(0));
    Offer(*card->Find("Option"), content.option);
    Offer(*card->Find("Close"), content.close);
}

void PlaceholderScreens::HideCard() {
    // Before the first showing there is no card to hide.
    if (card) card->SetActive(false);
}

}  // namespace Zelmor
