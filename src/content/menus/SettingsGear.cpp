/*
 * Builds the settings button of the start screen and the column of entries that it folds out. The
 * gear component owns the state: a tap on the button or on the backdrop goes to its OnClicked, and
 * it holds lists of the canvases and groups it works on. AddBackdrop, AddEntry and AddSettingsGear
 * fill those lists as they build, so the order of the calls sets the order of the lists.
 */
#include "content/menus/SettingsGear.h"

#include "content/Authored.h"
#include "content/Listen.h"
#include "content/framework/FlowChannels.h"
#include "content/kit/Containers.h"
#include "content/menus/MenuChannels.h"
#include "content/menus/Screens.h"
#include "content/services/DeviceServices.h"
#include "engine/canvas/text/Emoji.h"
#include "ui/gear/GridTopLeftSetCanvasOrder.h"
#include "ui/gear/SettingsButtons.h"

namespace Zelmor {
namespace {

using Gear = UI::GridTopLeftSetCanvasOrder;

constexpr float kButtonSize = 130;
constexpr float kInset = Theme::kMargin + kButtonSize / 2;

/// Makes the object one of those that the gear lifts over the other screens.
Ref<Canvas> Lift(Gear& gear, const Ref<SceneObject>& object) {
    // Returns a copy of the Ref, so it stays valid when the list grows or is inserted into later.
    return gear.canvases.emplace_back(Kit::NestCanvas(object, 0));
}

template <class Element>
struct Entry : Kit::ButtonParts {
    Ref<Element> element;
};

// Needs gear.grid to be set already, as the button goes into it. Element must have `canvas`,
// `canvasGroup` and OnClicked.
template <class Element>
Entry<Element> AddEntry(Gear& gear, std::string name, std::string caption, SpritePtr icon) {
    Entry<Element> entry{Kit::AddRoundButton(gear.grid->Owner(), std::move(name),
                                             {.anchor = Anchor::Center().Sized(kButtonSize), .icon = std::move(icon)})};
    const Ref<SceneObject> object = entry.object;
    // The caption is 600 wide and centred 330 beyond the button's right edge, so its text starts
    // 30 from the button.
    Kit::AddLabel(object, "Caption",
                  {std::move(caption), Anchor::Right(-330, 4).Sized(600, 0), 64, kWhite, TextAlign::Left});
    entry.element = object->AddComponent<Element>();
    entry.element->canvas = Lift(gear, object);
    entry.element->canvasGroup = gear.canvaGroups.emplace_back(object->AddComponent<CanvasGroup>());
    entry.button->onClick.Add(entry.element, &Element::OnClicked);
    return entry;
}

/// A face that lies over the button's own, under its icon.
Ref<SceneObject> AddFace(const Kit::ButtonParts& button, std::string name, Color color) {
    return Kit::AddImage(button.face->Owner(), std::move(name), Kit::Shapes().raisedCircle, color)->Owner();
}

void AddSoundSwitch(Gear& gear) {
    const auto sound = AddEntry<ButtonSounds>(gear, "Sound", "SOUND", Kit::Icons().soundOff);
    sound.element->buttonIsOn = AddFace(sound, "On", Theme::kGo);
    sound.element->buttonIsOff = AddFace(sound, "Off", Theme::kMuted);

    // A second component answers the same tap: one switches the faces, this one the icons. The
    // entry's own icon serves as the off picture, and its copy gets the on picture.
    const auto effects = sound.object->AddComponent<ButtonFX>();
    effects->imageNO = sound.icon->Owner();
    effects->imageYES = Instantiate(effects->imageNO, {.parent = sound.object});
    effects->imageYES->GetComponent<Image>()->sprite = Kit::Icons().soundOn;
    sound.button->onClick.Add(effects, &ButtonFX::OnClicked);
}

void AddVibrationSwitch(Gear& gear) {
    const auto vibration = AddEntry<ButtonVibrate>(gear, "Vibration", "VIBRATION", Kit::Icons().phone);
    // The button's own face is the off look, and the green face laid over it is the on look, so no
    // separate off face is needed.
    vibration.face->color = Theme::kMuted;
    ButtonVibrate& toggle = *vibration.element;
    toggle.vibrationEnabled = Authored<DeviceValues>().vibrationEnabled;
    toggle.parent = vibration.object;
    toggle.vibrateLeft = AddFace(vibration, "On", Theme::kGo);
    toggle.vibrateRight = Kit::AddImage(vibration.icon->Owner(), "Marks", Kit::Icons().vibration, kWhite)->Owner();
}

void AddPrivacyButton(Gear& gear) {
    // The handler goes on the gear's object and not on the button, so it still hears the start
    // event if the button is inactive.
    const auto consent = gear.Owner().AddComponent<GDPRHandler>();
    consent->buttonGDPR = AddEntry<ButtonGDPR>(gear, "Privacy", "PRIVACY", Kit::Icons().lock).object;
    Listen(gear.Owner(), Authored<FlowChannels>().onGameManagerStarted)
        .Add(consent, &GDPRHandler::OnGameManagerHasStarted);
}

/// While the column is open, a tap beside it folds it and does nothing else.
void AddBackdrop(const Ref<Gear>& gear) {
    const Ref<Image> dim = Kit::AddDim(gear->Owner());
    dim->Owner().name = "Close";
    const Ref<Button> close = Kit::MakeButton(dim);
    // A white tint leaves the colour as it is, so the backdrop does not flash when tapped.
    close->pressedTint = kWhite;
    close->onClick.Add(gear, &Gear::OnClicked);
    gear->canvaGroups.push_back(dim->Owner().AddComponent<CanvasGroup>());
    Lift(*gear, dim->Owner());
}

}  // namespace

void AddSettingsGear(Kit::Parent root) {
    const auto layer = AddStartScreenLayer(root, "Settings Gear");
    const auto gear = layer->AddComponent<Gear>();
    AddBackdrop(gear);

    gear->openValue = Theme::kGap;
    // Used as the spacing of cells 130 high, -130 gives a pitch of 0, which folds the entries onto
    // one spot.
    gear->closeValue = -kButtonSize;
    // The first entry is centred one button and one gap below the gear button.
    const Anchor column = Anchor::TopLeft(kInset, kInset + kButtonSize + Theme::kGap).Sized(kButtonSize);
    gear->grid = Kit::AddGrid(layer, "Column", column, 1, Vector2(kButtonSize));
    gear->grid->SetChildAlignment({0.5F, 1});
    AddSoundSwitch(*gear);
    AddVibrationSwitch(*gear);
    AddEntry<ButtonSocialPage>(*gear, "Social", "FOLLOW US", EmojiSprite("❤️")).element->address =
        Authored<MenuValues>().socialPage;
    AddPrivacyButton(*gear);

    const auto button = Kit::AddRoundButton(
        layer, "Settings", {.anchor = Anchor::TopLeft(kInset, kInset).Sized(kButtonSize), .icon = Kit::Icons().gear});
    button.button->onClick.Add(gear, &Gear::OnClicked);
    gear->imageEngrenage = button.icon;
    // Put in front, so the list starts with the gear button, then the backdrop, then the entries.
    // The button has no entry in canvaGroups, so the same index means different objects in the two
    // lists.
    gear->canvases.insert(gear->canvases.begin(), Kit::NestCanvas(button.object, 0));

    const auto& flow = Authored<FlowChannels>();
    Listen(layer, flow.onGameManagerStarted).Add(gear, &Gear::OnGameManagerStarted);
    Listen(layer, flow.gameHasStartedEvent).Add(gear, &Gear::OnGameHasStarted);
}

}  // namespace Zelmor
