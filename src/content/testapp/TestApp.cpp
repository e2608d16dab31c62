/*
 * Builds the developers' test panel, the ways to open it, and the marker that follows a finger in
 * recordings. Overlay assembles the panel once as a template, wires its controls to
 * CreativeTestCanvas and publishes it under the path that belongs to the entry button's class.
 * AddTestAppEntry makes the hidden corner and the entry button and sees to it that the template
 * exists. AddCreativeHook stands apart: it makes the marker and an unseen joystick on a canvas of
 * their own. Inside Overlay the order of the steps counts, since later ones use pages and
 * components made by earlier ones.
 */
#include "content/testapp/TestApp.h"

#include <array>

#include "content/Authored.h"
#include "content/Listen.h"
#include "content/framework/FlowChannels.h"
#include "content/framework/SharedValues.h"
#include "content/kit/Buttons.h"
#include "content/kit/Containers.h"
#include "content/kit/Inputs.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Emoji.h"
#include "engine/render/Screen.h"
#include "engine/scene/Resources.h"
#include "framework/touch/TXJoystickInterface.h"
#include "framework/touch/TXJoystickSettings.h"
#include "framework/values/CurrentLevel.h"
#include "tools/testapp/ButtonEventHandler.h"
#include "tools/testapp/ButtonSOCreativeTestApp.h"
#include "tools/testapp/ButtonTestAppUAMarrowby.h"
#include "tools/testapp/CreativeInputColor.h"
#include "tools/testapp/CreativeTest.h"
#include "tools/testapp/CreativeTestCamera.h"
#include "tools/testapp/CreativeTestCanvas.h"

namespace Zelmor {
namespace {

// The hidden corner and the entry button use one less, so the open panel covers them. The finger
// marker uses one more, so it stays visible over the panel.
constexpr int kOverlayOrder = 700;  // over the interface's screens, under the fade
constexpr float kRowPitch = 152;
constexpr float kFirstRow = 110;
constexpr float kWide = 320;
constexpr float kTall = 130;
constexpr Color kSkyTop = Color::Hex(0x7EC8FF);
constexpr Color kSkyBottom = Color::Hex(0xE6F6FF);

// Rows are 152 apart, starting at 110: row 3 is at 566 and row 10 at 1630.
Anchor Row(int row, float x = 0) {
    return Anchor::Top(kFirstRow + row * kRowPitch, x);
}

/// A small caption over a control.
void Caption(Kit::Parent parent, std::string name, std::string text, float x, int row) {
    Kit::AddLabel(parent, std::move(name),
                  {std::move(text), Row(row, x).Moved(0, 70).Sized(320, 36), Theme::kSmallText * 0.75F});
}

// The width also picks the text size: a button narrower than kWide gets the small text, so that
// its label fits.
Kit::ButtonParts Button(Kit::Parent parent, std::string name, std::string label, int row, float x,
                        Color color = Theme::kPlain, float width = kWide) {
    return Kit::AddButton(parent, std::move(name),
                          {.label = std::move(label),
                           .anchor = Row(row, x).Sized(width, kTall),
                           .color = color,
                           .textSize = width < kWide ? Theme::kSmallText : Theme::kBodyText});
}

/// The x of each of four narrower buttons in a row.
constexpr std::array<float, 4> kQuarters{-372, -124, 124, 372};
// The four places are 248 apart, which leaves 12 between neighbouring buttons.
constexpr float kQuarterWide = 236;

// The handler's type is left open, but it has to be a method of CreativeTestCanvas that takes the
// toggle's bool. It is added after the toggle has been made, so making the toggle doesn't call it.
template <class Handler>
Ref<Toggle> Switch(Kit::Parent parent, const Ref<CreativeTestCanvas>& overlay, std::string name, int row, float x,
                   Handler handler) {
    const Ref<Toggle> toggle = Kit::AddToggle(parent, name, Row(row, x).Moved(0, -10).Sized(190, 110));
    toggle->onValueChanged.Add(overlay, handler);
    Caption(parent, name + " Caption", std::move(name), x, row);
    return toggle;
}

// Holds the template and the parts that several building steps share. The steps are const because
// they change the objects behind the references, not the references themselves.
struct Overlay {
    Overlay();

    // Set before the constructor's body runs, which hangs the canvas and the main component on it.
    Ref<SceneObject> original = SceneObject::CreateTemplate("Canvas Creative Test App");
    Ref<CreativeTestCanvas> overlay;
    Ref<SceneObject> card;
    /// The two pages that open over the lower controls, one at a time.
    Ref<SceneObject> flagPage;
    Ref<SceneObject> colourPage;

    void AddLevelStepper() const;
    void AddShortcuts() const;
    void AddTrackingSwitches() const;
    void AddSkyControls() const;
    void AddCameraSliders() const;
    Ref<SceneObject> AddPage(std::string name, Color color) const;
    void AddFlagList() const;
    void AddColourPage() const;
};

// Creates the main component first, since the controls name it as the target of their events. Both
// pages are made before either one is filled, because the button of one page also has to close the
// other.
Overlay::Overlay() {
    const Ref<Canvas> canvas = Kit::AddCanvas(original, "Canvas", {.sortingOrder = kOverlayOrder});
    overlay = original->AddComponent<CreativeTestCanvas>();
    canvas->Owner().AddComponent<CanvasGroup>();
    // Read once, here, so the current level must have its instance before the panel is built.
    overlay->_currentLevel = CurrentLevel::instance;
    // The two sky colours are shared values created with a starting colour. The component gets
    // references to them, not plain colours.
    overlay->_colorBackgroundTop = Resources::Create<GlobalColor>("TestApp/skyTop", kSkyTop);
    overlay->_colorBackgroundBottom = Resources::Create<GlobalColor>("TestApp/skyBottom", kSkyBottom);
    overlay->mainSceneWillBeReloaded = Authored<FlowChannels>().onMainSceneWillBeReload;
    Listen(original, Authored<FlowChannels>().onGameManagerStarted)
        .Add(overlay, &CreativeTestCanvas::OnGameManagerStarted);

    card = Kit::AddCard(canvas->Owner(), "Panel", Anchor::Fill(30, 30, 30, 200), Theme::kCard.WithAlpha(0.9F)).object;
    Kit::AddLabel(card, "Title", {"TEST APP", Row(0, -250).Sized(420, 110), Theme::kTitleText});
    Kit::AddCloseButton(card, Anchor::TopRight(90, kFirstRow)).button->onClick.Add(overlay, &CreativeTestCanvas::Exit);
    AddLevelStepper();
    AddShortcuts();
    AddTrackingSwitches();
    AddSkyControls();
    AddCameraSliders();
    // The pages come after the controls they cover, so that they are drawn over them. AddFlagList
    // has to run before AddColourPage, which looks up the list component that AddFlagList puts on
    // the card.
    flagPage = AddPage("Flag List", Theme::kPaper);
    colourPage = AddPage("Colour Page", Theme::kWell);
    AddFlagList();
    AddColourPage();
    // Published last, so that whoever loads the template by its path finds it complete.
    Resources::Publish(ButtonTestAppUAMarrowby::kTemplatePath, overlay);
}

// The arrows, the number between them and the play button share row 1. Stepping and playing are
// separate calls, so several steps can be taken before a level is played.
void Overlay::AddLevelStepper() const {
    const auto round = [this](std::string name, std::string label, float x) {
        return Kit::AddButton(card, std::move(name), {.label = std::move(label), .anchor = Row(1, x).Sized(130, kTall)})
            .button;
    };
    round("Previous Level", "<", -370)->onClick.Add(overlay, &CreativeTestCanvas::OnClickedPreviousLevel);
    overlay->textLevel = Kit::AddLabel(card, "Level", {"1", Row(1, -200).Sized(200, 110), Theme::kTitleText});
    round("Next Level", ">", -30)->onClick.Add(overlay, &CreativeTestCanvas::OnClickedNextLevel);
    Button(card, "Play Level", "PLAY LEVEL", 1, 250, Theme::kGo)
        .button->onClick.Add(overlay, &CreativeTestCanvas::OnClickedApplyLevel);
}

// Fills row 2 with three wide buttons and three of the four places in row 3. The fourth place is
// left for the button that AddFlagList adds.
void Overlay::AddShortcuts() const {
    Button(card, "All Skins", "ALL SKINS", 2, -340, Theme::kGo)
        .button->onClick.Add(overlay, &CreativeTestCanvas::OnUnlockAllSkinsClicked);
    Button(card, "No Skins", "NO SKINS", 2, 0, Theme::kAlert)
        .button->onClick.Add(overlay, &CreativeTestCanvas::OnLockAllSkinsClicked);
    Button(card, "All Tests On", "ALL A/B ON", 2, 340, Theme::kVideo)
        .button->onClick.Add(overlay, &CreativeTestCanvas::ActiavteAllABTests);
    Button(card, "Hide Interface", "HIDE UI", 3, kQuarters[0], Theme::kPlain, kQuarterWide)
        .button->onClick.Add(overlay, &CreativeTestCanvas::OnClickedButtonHideUI);
    Button(card, "Reset", "RESET", 3, kQuarters[1], Theme::kPlain, kQuarterWide)
        .button->onClick.Add(overlay, &CreativeTestCanvas::Reset);
    Button(card, "Add Hour", "+1 HOUR", 3, kQuarters[2], Theme::kPlain, kQuarterWide)
        .button->onClick.Add(overlay, &CreativeTestCanvas::OnClickedAdd1Hour);
}

// Uses rows 4 and 6, as row 5 between them belongs to AddSkyControls. The three toggles of row 6
// are also stored in the component, while those of row 4 are reached only through their events.
void Overlay::AddTrackingSwitches() const {
    Switch(card, overlay, "Thumb", 4, -340, &CreativeTestCanvas::ShowThumbTrackPoint);
    Switch(card, overlay, "Player", 4, 0, &CreativeTestCanvas::ShowPlayerTrackPoint);
    Switch(card, overlay, "No Fog", 4, 340, &CreativeTestCanvas::HideFog);
    overlay->overrideGradientColorsToggle =
        Switch(card, overlay, "Typed Sky", 6, -340, &CreativeTestCanvas::OverrideGradientColors);
    overlay->overrideBackgroundColorsToggle =
        Switch(card, overlay, "Sky From Text", 6, 0, &CreativeTestCanvas::OverrideBackgroundColors);
    overlay->overridePlayerColorsToggle =
        Switch(card, overlay, "Players", 6, 340, &CreativeTestCanvas::OverridePlayerColors);
}

void Overlay::AddSkyControls() const {
    const auto field = [this](std::string name, float x) {
        const Ref<TextField> input = Kit::AddTextField(card, name, Row(5, x).Sized(kWide, 120), "RRGGBB");
        // Nine characters are just enough for a '#' and eight hex digits, although the hint shows
        // the six-digit form.
        input->characterLimit = 9;
        Caption(card, name + " Caption", std::move(name), x, 5);
        return input;
    };
    overlay->topColorField = field("Sky Top", -340);
    overlay->topColorField->onEndEdit.Add(overlay, &CreativeTestCanvas::ChangeTopColorGradient);
    // This is the field's own label, not a second text, so the component sees what stands in the
    // field.
    overlay->topColorText = overlay->topColorField->label;
    overlay->bottomColorField = field("Sky Bottom", 0);
    overlay->bottomColorField->onEndEdit.Add(overlay, &CreativeTestCanvas::ChangeBottomColorGradient);
    overlay->bottomColorText = overlay->bottomColorField->label;
    Button(card, "Green Screen", "GREEN", 5, 340, Theme::kGo)
        .button->onClick.Add(overlay, &CreativeTestCanvas::GreenScreen);
}

// The sliders report to a component of their own on the card, not to CreativeTestCanvas. That
// component also keeps a reference to each of the four sliders.
void Overlay::AddCameraSliders() const {
    const auto camera = card->AddComponent<CreativeTestCamera>();
    const auto slider = [this](std::string name, int row, void (CreativeTestCamera::*handler)(float),
                               const Ref<CreativeTestCamera>& target) {
        Kit::AddLabel(card, name + " Caption", {name, Row(row, -380).Sized(240, 100), Theme::kBodyText});
        const Ref<Slider> control =
            Kit::AddSlider(card, std::move(name), Row(row, 120).Sized(640, 120), CreativeTestCamera::kNeutral);
        // Added after the slider has been given its neutral value, so that building the panel
        // doesn't move the camera.
        control->onValueChanged.Add(target, handler);
        return control;
    };
    camera->cameraZoomSlider = slider("Zoom", 7, &CreativeTestCamera::ChangeCameraZoom, camera);
    camera->cameraRotXSlider = slider("Pitch", 8, &CreativeTestCamera::ChangeCameraRotX, camera);
    camera->cameraRotYSlider = slider("Yaw", 9, &CreativeTestCamera::ChangeCameraRotY, camera);
    camera->cameraFOVSlider = slider("View", 10, &CreativeTestCamera::ChangeCameraFOV, camera);
}

// The template for one line of the flag list, with a switch at the right and the flag's name at
// the left. The name is empty here, as it differs from row to row.
struct FlagRow {
    FlagRow() {
        row->toggle = Kit::AddToggle(row->Owner(), "Switch", Anchor::Right(120).Sized(190, 110));
        row->text = Kit::AddLabel(row->Owner(), "Name",
                                  {"", Anchor::Left(330).Sized(600, 110), Theme::kSmallText, kWhite, TextAlign::Left});
        // The row paints the name pure blue or pure green: a thin outline keeps the blue letters apart.
        row->text->style.outlineWidth = 0.04F;
        row->text->style.outlineDrop = 0;
    }

    // Although it is declared below the constructor, this is set before the constructor's body,
    // which adds the switch and the name to it.
    Ref<ButtonSOCreativeTestApp> row =
        Kit::AddNode(SceneObject::CreateTemplate("Flag Row"), "Row", Anchor().Sized(900, 130))
            ->AddComponent<ButtonSOCreativeTestApp>();
};

// Makes a closed page over the lower part of the card. The inset of 615 keeps the upper rows free,
// with row 3 at 566 and row 4 at 718, so the buttons that open and close the pages stay within
// reach.
Ref<SceneObject> Overlay::AddPage(std::string name, Color color) const {
    const Ref<SceneObject> page = Kit::AddCard(card, std::move(name), Anchor::Fill(20, 20, 615, 20), color).object;
    page->SetActive(false);
    return page;
}

// Gives the list its row template and its container before the button that opens it is made.
void Overlay::AddFlagList() const {
    const auto list = card->AddComponent<ButtonSOCreativeTestAppManager>();
    list->buttonSoTemplate = Authored<FlagRow>().row;
    const Ref<SceneObject> page = flagPage;
    list->container = Kit::AddScrollList(page, "Flags", Anchor::Fill(10)).content;
    Button(card, "Flags", "FLAGS", 3, kQuarters[3], Theme::kVideo, kQuarterWide)
        .button->onClick.Add([list, page, other = colourPage] {
            // The list changes its own state first and the page then copies isOpen, so the two
            // can't drift apart. Opening the flags closes the colour page; closing them leaves
            // that page alone.
            list->OnClicked();
            page->SetActive(list->isOpen);
            if (list->isOpen) other->SetActive(false);
        });
}

/// The colours that a recording may ask for; a swatch beside each shows what was typed.
void Overlay::AddColourPage() const {
    using Handler = void (CreativeTestCanvas::*)(const std::string&);
    // Each entry becomes a row with a caption, a field and a swatch. A new colour needs only a
    // line here, and a method of CreativeTestCanvas that takes the typed text.
    const struct {
        const char* name;
        Handler handler;
    } inputs[] = {
        {"Player Colour", &CreativeTestCanvas::ChangePlayerColor},
        {"Opponent Colour", &CreativeTestCanvas::ChangeOpponentColor},
        {"Background Colour", &CreativeTestCanvas::ChangeBGColor},
        {"Ground Colour", &CreativeTestCanvas::ChangeGroundColor},
        {"Wall Colour", &CreativeTestCanvas::ChangeWallColor},
        {"Item Colour", &CreativeTestCanvas::ChangeItemColor},
        {"Fog Colour", &CreativeTestCanvas::ChangeFogColor},
        {"Typed Sky Top", &CreativeTestCanvas::ChangeTopColor},
        {"Typed Sky Bottom", &CreativeTestCanvas::ChangeBottomColor},
    };
    // The rows go into the list's content and not onto the page, so there can be more of them than
    // the page has room for.
    const Ref<SceneObject> rows = Kit::AddScrollList(colourPage, "Colours", Anchor::Fill(10)).content;
    // Shared by the fields and the switches below. It makes the row and its caption and leaves the
    // right side free for the control.
    const auto addRow = [&rows](const std::string& name) {
        const Ref<SceneObject> row = Kit::AddNode(rows, name + " Row", Anchor().Sized(900, 130));
        Kit::AddLabel(row, name + " Caption",
                      {name, Anchor::Left(250).Sized(460, 110), Theme::kSmallText, kWhite, TextAlign::Left});
        return row;
    };
    for (const auto& [name, handler] : inputs) {
        const Ref<SceneObject> row = addRow(name);
        const Ref<TextField> field = Kit::AddTextField(row, name, Anchor::Center(150).Sized(300, 120), "RRGGBB");
        field->characterLimit = 9;
        // The field has two listeners: this one hands the text to the panel's component, and the
        // one added below updates the swatch.
        field->onEndEdit.Add(overlay, handler);
        const auto swatch = field->Owner().AddComponent<CreativeInputColor>();
        swatch->backgroundImage = Kit::AddImage(row, std::string(name) + " Swatch", Kit::Shapes().raisedCircle,
                                                Theme::kMuted, Anchor::Right(70).Sized(96));
        // The swatch works from the field's own label, so it needs no copy of the typed text.
        swatch->currentColor = field->label;
        field->onEndEdit.Add(swatch, &CreativeInputColor::UpdateColor);
        // Only the fog's text is also kept in the component. The entry is recognised by its
        // handler, so its caption can be changed freely.
        if (handler == &CreativeTestCanvas::ChangeFogColor) overlay->fogColorText = field->label;
    }
    using Switch = void (CreativeTestCanvas::*)(bool);
    // These rows work like the ones above, but with a toggle and a bool. The local alias Switch
    // hides the helper of that name in this method, so the toggles are added through Kit.
    const struct {
        const char* name;
        Switch handler;
    } switches[] = {
        {"No Backgrounds", &CreativeTestCanvas::RemoveBackgrounds},
        {"Background Colours", &CreativeTestCanvas::ChangeBackgroundColors},
        {"Item Colours", &CreativeTestCanvas::ChangeItemsColors},
        {"Player Colours", &CreativeTestCanvas::ChangePlayersColors},
        {"Keep Textures", &CreativeTestCanvas::KeepTextures},
        {"Many Opponent Colours", &CreativeTestCanvas::ShowMultipleColorsForOpponents},
    };
    for (const auto& [name, handler] : switches) {
        Kit::AddToggle(addRow(name), name, Anchor::Right(130).Sized(190, 120))->onValueChanged.Add(overlay, handler);
    }
    // Stands beside the title in row 0, clear of the pages. The list component is looked up now
    // and kept by the handler, so it must already be on the card.
    Button(card, "Colours", "COLOURS", 0, 140, Theme::kAccent)
        .button->onClick.Add(
            [page = colourPage, other = flagPage, list = card->GetComponent<ButtonSOCreativeTestAppManager>()] {
                // This page has no state but its active flag, which is simply turned over.
                page->SetActive(!page->IsActiveSelf());
                if (page->IsActiveSelf() && list->isOpen) {
                    // Hiding the flag page alone would leave isOpen true, and the next press of
                    // FLAGS would then close a list that nobody sees. Calling OnClicked lets the
                    // list close itself: with the flags open, a press here ends with isOpen false
                    // and only the colour page showing.
                    list->OnClicked();
                    other->SetActive(false);
                }
            });
}

/// A joystick that is never seen and listens from its start, so that the thumb marker has a finger to follow.
class ThumbJoystick : public TXJoystick {
public:
    // Enabled here and not by a screen, since no button or menu in this file belongs to this
    // joystick.
    void StartStep() override { EnableJoystick(true); }
};

// Wrapped in a type of its own so that Authored can keep one settings object, however many
// joysticks are built.
struct ThumbJoystickSettings {
    Ref<TXJoystickSettings> settings = Resources::Create<TXJoystickSettings>("TestApp/Thumb Joystick");
};

// The canvas must already have a CanvasScaler, because it is fetched and changed here. The change
// applies to the whole canvas, so anything else on it is measured in pixels too.
void AddThumbJoystick(const Ref<SceneObject>& canvas) {
    const Ref<SceneObject> node = Kit::AddNode(canvas, "Thumb Joystick");
    const auto joystick = node->AddComponent<ThumbJoystick>();
    joystick->settings = Authored<ThumbJoystickSettings>().settings;
    // The joystick measures in pixels, so a unit of its canvas has to be one.
    joystick->canvasScaler = canvas->GetComponent<CanvasScaler>();
    joystick->canvasScaler->referenceResolution = Screen::PixelSize();
    joystick->canvasGroup = node->AddComponent<CanvasGroup>();
    // The joystick needs a base and a thumb to work with. Images with no opacity supply both
    // without drawing anything.
    joystick->rectTransform = Kit::AddImage(node, "Base", nullptr, kWhite.WithAlpha(0), {})->Rectangle();
    joystick->thumbTransform = Kit::AddImage(node, "Thumb", nullptr, kWhite.WithAlpha(0), {})->Owner();
}

}  // namespace

// Makes two canvases under the root: one for the hidden corner, which is switched on and off with
// the game's flow, and one for the entry button, which is not.
void AddTestAppEntry(Kit::Parent root) {
    // The hidden corner listens only while a level waits, so that it takes no touch from a race.
    const Ref<Canvas> corner = Kit::AddCanvas(root, "Test App Unlock Corner", {.sortingOrder = kOverlayOrder - 1});
    const auto& channels = Authored<FlowChannels>();
    // The corner goes on when the game manager has started and off when the start is clicked, so
    // the two channels have to come in turn for it to return at the next level.
    Listen(corner->Owner(), channels.onGameManagerStarted).Add(corner, &Canvas::SetEnabled, true);
    Listen(corner->Owner(), channels.startClicked).Add(corner, &Canvas::SetEnabled, false);
    // The image is fully transparent but still gives the button its area of 150 by 150.
    const Ref<Image> unlock = Kit::AddImage(corner->Owner(), "Test App Unlock", nullptr, kWhite.WithAlpha(0),
                                            Anchor::TopRight(75, 75).Sized(150));
    const auto handler = unlock->Owner().AddComponent<ButtonEventHandler>();
    Kit::MakeButton(unlock);

    // Not drawn by the interface's camera, so that hiding the interface leaves a way back.
    const Ref<Canvas> canvas = Kit::AddCanvas(root, "Test App Entry", {.sortingOrder = kOverlayOrder - 1});
    const auto entry = Kit::AddRoundButton(canvas->Owner(), "Test App",
                                           {.anchor = Anchor::TopRight(110, 320).Sized(130), .icon = EmojiSprite("🎬")});
    // The corner's handler is made first and linked to the entry button here. The button's click
    // goes to that same component.
    handler->buttonTestAppUAMarrowby = entry.object->AddComponent<ButtonTestAppUAMarrowby>();
    entry.button->onClick.Add(handler->buttonTestAppUAMarrowby,
                              &ButtonTestAppUAMarrowby::OnClickedButtonTestAppMarrowby);
    // Called for its effect: the first use builds the panel's template and publishes it. The
    // result isn't needed, as the panel is found by its path.
    Authored<Overlay>();
}

// Returns the component so that the caller can go on working with it. The canvas is a child of the
// hook and so belongs to it.
Ref<CreativeTest> AddCreativeHook() {
    const auto hook = SceneObject::Create("Creative Test")->AddComponent<CreativeTest>();
    const Ref<Canvas> canvas = Kit::AddCanvas(hook->Owner(), "Thumb Canvas", {.sortingOrder = kOverlayOrder + 1});
    // The marker shares its canvas with the joystick, which sets the scale to pixels, so its size
    // of 64 means 64 pixels.
    hook->playerTrackingPoint = Kit::AddImage(canvas->Owner(), "Thumb Point", Kit::Shapes().raisedCircle,
                                              Theme::kAlert.WithAlpha(0.7F), Anchor().Sized(64))
                                    ->Owner();
    // Hidden until it is asked for; the panel has a "Thumb" switch for it.
    hook->playerTrackingPoint->SetActive(false);
    AddThumbJoystick(canvas->Owner());
    return hook;
}

}  // namespace Zelmor
