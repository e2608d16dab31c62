/*
 * Builds a scene in which the interface's widgets can be played by hand, outside a level.
 * BuildWidgetsScene installs the settings, then lays the widgets out in rows beside small buttons
 * that call them. WidgetsDemo holds the widgets that need a level's events: it starts them, steps
 * the fever gauge and reports in one status line. A fever makes a round trip: the Feed button
 * feeds the gauge, the gauge raises its event, and the demo ends the fever after a wait. The
 * settings must be installed before the widgets are made, and the demo's fields set before its
 * StartStep.
 */
#include "content/test_scenes/WidgetsScene.h"

#include "content/Authored.h"
#include "content/Listen.h"
#include "content/framework/FrameworkSettings.h"
#include "content/kit/Buttons.h"
#include "content/kit/Inputs.h"
#include "content/kit/Panels.h"
#include "content/menus/FeverGauge.h"
#include "content/menus/MenuSettings.h"
#include "content/menus/NewItemPopup.h"
#include "content/menus/PhotoPanels.h"
#include "content/menus/ProgressWidgets.h"
#include "content/menus/RankAndAmmunition.h"
#include "content/menus/Screens.h"
#include "content/test_scenes/Scenery.h"
#include "engine/canvas/GraphicEffects.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Text.h"
#include "engine/geometry/Primitives.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "framework/settings/SOSingleton.h"
#include "framework/utilities/Layers.h"
#include "framework/utilities/SUtil.h"
#include "ui/fever/UIPanelFever.h"
#include "ui/new_item/Item.h"
#include "ui/new_item/PanelNewItemUnlockedControllerSO.h"
#include "ui/panels/PanelMunition.h"
#include "ui/photo/CanvasPhotoPlayer.h"
#include "ui/photo/UILevelFeaturePreviewPanel.h"
#include "ui/progress/FillImageWithIcon.h"
#include "ui/progress/Progression.h"
#include "ui/progress/StarsPanel.h"
#include "ui/progress/UIGridManager.h"
#include "ui/settings/FeverSettings.h"

namespace Zelmor {
namespace {

constexpr int kSteps = 10;
constexpr int kShots = 6;
constexpr int kRankPoints = 500;
constexpr float kFeverTime = 3;  // seconds, as in a race
// The most of a row's height that counts when ButtonLine looks for its middle, so a tall row keeps
// its buttons near its top.
constexpr float kRowHeight = 210;
constexpr float kWidgetWidth = 640;
/// Over the new-item popup, whose canvas is ordered as a popup.
constexpr int kPreviewOrder = ScreenOrder::kPopup + 1;

/// Plays the widgets as a level would: it starts them, steps the gauge each frame and ends a fever in time.
class WidgetsDemo : public Component {
public:
    // BuildWidgetsScene fills these after it has added the component. They are used without a
    // test: Restart needs all but the gauge and the rank bar, and FrameStep needs the gauge.
    Ref<FillImageWithIcon> iconBar;
    Ref<StarsPanel> stars;
    Ref<UIGridManager> grid;
    Ref<UIPanelFever> fever;
    Ref<Progression> rank;
    Ref<PanelMunition> munition;
    Ref<Text> status;

    void StartStep() override { Restart(); }
    void FrameStep() override { fever->OnUpdate(); }

    // Runs at the start and again from the Again button, so it also has to work on widgets that
    // are in play. It leaves the gauge and the rank bar as they are.
    void Restart() const {
        for (const Ref<UIProgression>& widget : {Ref<UIProgression>(iconBar), Ref<UIProgression>(grid)}) {
            // The step count goes in before the start is announced, for the icon bar and the grid
            // alike.
            widget->Init(1, kSteps);
            widget->OnGameHasStarted(true);
        }
        stars->OnGameManagerStarted();
        munition->Init(kShots);
        munition->OnGameStarted(true);
        status->SetText("Play each widget");
    }
    // Tells only the two progress widgets. The stars get no call here, since the icon bar was
    // handed them when it was made.
    void Win() const {
        iconBar->OnLevelCompleted(1, true, 0);
        grid->OnLevelCompleted(1, true, 0);
        status->SetText("Level won");
    }
    void OnFeverTriggered() const {
        status->SetText("FEVER START");
        // Nothing else in this scene ends a fever, so without this call the gauge would not hear
        // OnFeverDone. The demo owns the wait because the fever switch can reopen the scene while
        // a fever is still running.
        Tween::DelayedCall(kFeverTime, Bind(this,
                                            [this] {
                                                status->SetText("FEVER END");
                                                fever->OnFeverDone();
                                            }))
            .OwnedBy(Ref(this));
    }
    void AddRankPoints() const {
        // The old total has to be saved before the new one is written, or both would be equal and
        // the bar would have no stretch to fill. With a total of 1200, the previous score becomes
        // 1200 and the total 1700.
        SUtil::SetCumulatedScore_previous(SUtil::cumulatedScore());
        SUtil::SetCumulatedScore(SUtil::cumulatedScore() + kRankPoints);
        rank->SetShown(true);
        rank->DOFill({});
    }
};

/// Where each row's widget and buttons stand: its top and its height.
constexpr std::array<Vector2, 7> kRows{
    {{300, 300}, {600, 200}, {800, 200}, {1000, 200}, {1200, 200}, {1400, 220}, {1640, 180}}};
constexpr float kWidgetX = -190;  // from the middle of the screen

/// The height of the row's line of buttons, from the top.
float ButtonLine(int row) {
    // Row 5 starts at 1400 and is 220 high: the cap makes that 210, so its line is at 1505. Row 1
    // starts at 600 with 200, which is under the cap, so its line is at 700.
    return kRows[row].x + std::min(kRows[row].y, kRowHeight) / 2;
}

// Takes 30 off the row's height to keep neighbouring widgets apart: a row of 200 gives a widget
// 170 high.
Anchor Row(int row) {
    return Anchor::Top(ButtonLine(row), kWidgetX).Sized(kWidgetWidth, kRows[row].y - 30);
}

/// A bar widget is made for the whole width: it is shrunk into its row, with the bar on the row's line.
Ref<SceneObject> AddBarHolder(SceneObject& screen, std::string name, int row) {
    constexpr float kShrink = 0.62F;
    constexpr float kBarBelowMiddle = 40;
    // The holder is raised by the bar's offset at its shrunken size, 0.62 * 40 = 24.8, so for row
    // 0 it is anchored at 405 - 24.8 = 380.2. Its 1080 units of width come out as about 670.
    const auto holder = Kit::AddNode(
        screen, std::move(name), Anchor::Top(ButtonLine(row) - kShrink * kBarBelowMiddle, kWidgetX).Sized(1080, 420));
    holder->SetLocalScale(kShrink);
    return holder;
}

/// Up to two small buttons at the right of a row.
Event<>& AddRowButton(SceneObject& screen, int row, int place, const std::string& label, Color color = Theme::kPlain) {
    // Place 0 gives x = 190 and place 1 gives x = 400. At 190 wide, that leaves 20 between the two
    // buttons of a row.
    const float x = 1080 / 2.0F - 140 - 210 * static_cast<float>(1 - place);
    return Kit::AddButton(screen, label,
                          {.label = label,
                           .anchor = Anchor::Top(ButtonLine(row), x).Sized(190, 130),
                           .color = color,
                           .textSize = Theme::kSmallText})
        .button->onClick;
}

// Makes the model that an item offers to the popup. It carries a collider and a rigidbody, as an
// object from a level would, so the popup is tried with physics in play.
Ref<SceneObject> AddToyTemplate(std::string name, const MeshPtr& mesh, Color color) {
    const auto toy = SceneObject::CreateTemplate(std::move(name));
    toy->AddComponent<MeshRenderer>(mesh, Material::Lit(color, 0.4F));
    toy->AddComponent<BoxCollider>();
    toy->AddComponent<Rigidbody>();  // the popup must keep it from falling
    toy->SetLocalEulerAngles({-20, 35, 0});
    // A mesh is not a child of the popup's canvas, so it needs an order of its own, one above the
    // popup, to be seen in front of it.
    toy->GetComponent<MeshRenderer>()->sortingOrder = kPreviewOrder;
    return toy;
}

// Makes the three items that the popup shows. Their components live on children of the screen,
// while the models they point to are templates.
std::vector<Ref<Internal::Item>> AddItems(SceneObject& screen) {
    const auto shelf = SceneObject::Create("Items", screen);
    std::vector<Ref<Internal::Item>> items;
    const auto add = [&](std::string name, const MeshPtr& mesh, Color color) {
        // The name is copied for the child here and moved into the template on the next line, so
        // these two lines can't change places.
        auto item = shelf->CreateChild(name)->AddComponent<Internal::Item>();
        item->sceneObjectToShowInUI = AddToyTemplate(std::move(name), mesh, color);
        items.push_back(item);
    };
    add("TOY_BLOCK", Primitives::RoundedBox(Vector3{1.2F}, 0.2F, 3), Scenery::kToyColors[0]);
    add("BEACH_BALL", Primitives::Sphere(0.75F, 24), Scenery::kToyColors[3]);
    add("LUCKY_PILLAR", Primitives::Capsule(0.4F, 1.6F, 16), Scenery::kToyColors[2]);
    return items;
}

// Paints the picture for the photo player in code, so the scene needs no image file.
std::shared_ptr<Texture> PaintPostcard() {
    return Texture::Create(Bitmap::Paint({256, 160}, [](Vector2 point) {
        // The bitmap is 1.6 times as wide as it is high, so x is stretched by 1.6 to make the gold
        // disc round. Its centre is at 1.25 / 1.6, or about 0.78 of the width, and its radius is
        // 0.14 of the height.
        if (distance(point * Vector2{1.6F, 1}, {1.25F, 0.72F}) < 0.14F) return Theme::kGold;
        // The edge of the blue band swings between 0.26 and 0.34 of the height. The disc reaches
        // down to 0.72 - 0.14 = 0.58, so the two don't meet.
        if (point.y < 0.3F + 0.04F * std::sin(point.x * 18)) return Color::Hex(0x2F8FE0);
        return Lerp(Color::Hex(0xBFE9FF), Theme::kPlain, point.y);
    }));
}

// Makes the model that gives way to the photo. The renderer itself is returned because the photo
// player is handed renderers to hide.
Ref<MeshRenderer> AddShownToy(SceneObject& screen, const Anchor& anchor) {
    const auto place = Kit::AddNode(screen, "Toy", anchor);
    // The model is moved along z, off the plane of the canvas, so that its turned corners don't
    // cut into it. Its mesh is one unit wide, hence the scale of 110.
    const auto toy = place->CreateChild("Model", Vector3{0, 0, -300});
    toy->SetLayer(Layers::UI);
    toy->SetLocalScale(110);
    toy->SetLocalEulerAngles({-20, 35, 0});
    auto model = toy->AddComponent<MeshRenderer>(Primitives::RoundedBox(Vector3{1}, 0.2F, 3),
                                                 Material::Lit(Theme::kAccent, 0.4F));
    model->sortingOrder = 1;  // over the screen's canvas, under the popups
    return model;
}

void AddBackdrop(SceneObject& screen) {
    const auto backdrop = Kit::AddImage(screen, "Backdrop", nullptr, kWhite);
    const auto gradient = backdrop->Owner().AddComponent<GradientEffect>();
    gradient->topColor = Theme::kPlain;
    gradient->bottomColor = Theme::kWell;
}

// Reads and writes the shared FeverSettings, so the settings must be installed by now. After a
// reopening, the toggle takes its state from the same setting.
void AddFeverSwitch(SceneObject& screen) {
    Kit::AddLabel(screen, "Tap Caption", {"Tap for fever", Anchor::Top(250, -150).Sized(420, 0), Theme::kSmallText});
    const auto toggle =
        Kit::AddToggle(screen, "TapForFever", Anchor::Top(250, 170), FeverSettings::instance->triggerFeverWithButton);
    toggle->onValueChanged.Add([](bool isOn) {
        FeverSettings::instance->triggerFeverWithButton = isOn;
        Scenery::Reopen();  // the gauge keeps or drops its button as it is made
    });
}

}  // namespace

// Builds from the top of the screen down. The button handlers capture references to the widgets,
// so each widget is made before the buttons that play it.
void BuildWidgetsScene() {
    // The widgets' settings, which the game would have installed at its start.
    Authored<FrameworkSettings>();
    Authored<MenuSettings>();
    // The two Authored calls come first so that their settings are among the resources found here.
    // The widgets read the installed instances while they are being built.
    for (const auto& settings : Resources::LoadAll<SOSSingletonBase>()) settings->Install();
    const Ref<Camera> camera = Kit::AddInterfaceCamera({});
    const Ref<SceneObject> screen = Kit::AddCanvas({}, "Screen", {.camera = camera})->Owner();
    AddBackdrop(*screen);
    Kit::AddLabel(screen, "Title", {"WIDGETS", Anchor::Top(100), Theme::kTitleText, Theme::kGold});
    // The demo is added empty and filled in below, because the buttons and the fever event need it
    // as their target.
    const auto demo = screen->AddComponent<WidgetsDemo>();
    demo->status = Kit::AddLabel(screen, "Status", {.anchor = Anchor::Top(180)});
    AddFeverSwitch(*screen);

    // Made before the icon bar, which takes the stars as an argument. They are anchored at 300 +
    // 230 = 530, in the lower part of the first row.
    demo->stars = AddStarsPanel(screen, Anchor::Top(kRows[0].x + 230, kWidgetX));
    demo->iconBar = AddIconBar(AddBarHolder(*screen, "Icon Row", 0), demo->stars);
    AddRowButton(*screen, 0, 0, "Step").Add([bar = demo->iconBar] { bar->Increment(); });
    AddRowButton(*screen, 0, 1, "Win", Theme::kGo).Add(demo, &WidgetsDemo::Win);

    demo->grid = AddStepGrid(AddBarHolder(*screen, "Grid Row", 1));
    AddRowButton(*screen, 1, 0, "Grid").Add([grid = demo->grid] { grid->Increment(false); });
    AddRowButton(*screen, 1, 1, "Perfect").Add([grid = demo->grid] { grid->Increment(true); });

    demo->fever = AddFeverGauge(screen, Row(2));
    AddRowButton(*screen, 2, 0, "Feed", Theme::kAlert).Add(demo->fever, &UIPanelFever::Add1Fever);
    Listen(screen, demo->fever->onFeverTriggered).Add(demo, &WidgetsDemo::OnFeverTriggered);

    demo->rank = AddRankBar(screen, Row(3));
    AddRowButton(*screen, 3, 0, "Points").Add(demo, &WidgetsDemo::AddRankPoints);

    demo->munition = AddMunitionPanel(screen, Row(4));
    AddRowButton(*screen, 4, 0, "Shoot", Theme::kAlert).Add(demo->munition, &PanelMunition::DOUseOneMunition);
    // Restarts the first two rows and the stars as well as the munition, since it shares Restart
    // with the start of the scene.
    AddRowButton(*screen, 4, 1, "Again", Theme::kGo).Add(demo, &WidgetsDemo::Restart);

    const Ref<MeshRenderer> toy = AddShownToy(*screen, Row(5));
    const auto photo = AddPhotoPlayer(screen, Row(5).Sized(320, 190), {toy});
    // One button both shows and hides the photo, going by whether its canvas is active. The
    // postcard is painted once, here, and the handler keeps it for later presses.
    AddRowButton(*screen, 5, 0, "Photo").Add([photo, postcard = PaintPostcard()] {
        photo->canvas->IsActiveSelf() ? photo->HidePhoto() : photo->ChangePhotoAndHide3dRenderer(postcard);
    });
    AddPhotoTaker(screen);

    // The panel is anchored at 620, over the upper rows, although its button stands in row 5 with
    // the photo's.
    const auto feature = AddFeaturePanel(screen, Anchor::Top(620, kWidgetX).Sized(760, 520));
    feature->nextFeature->Owner().Parent()->SetLocalScale(0.8F);  // its card keeps clear of the buttons
    AddRowButton(*screen, 5, 1, "Feature").Add([feature] {
        feature->canvasGroup->Owner().IsActiveSelf() ? feature->DOCLOSELevelFeaturePreviewPanel()
                                                     : feature->DOOPENLevelFeaturePreviewPanel({});
    });

    const auto items = AddItems(*screen);
    const auto popup = AddNewItemPopup(screen);
    // The handler keeps its own copy of the list, so each press offers the same three items again.
    AddRowButton(*screen, 6, 1, "New item", Theme::kGo).Add([popup, items] { popup->Show(items); });
}

}  // namespace Zelmor
