/*
 * Builds the progress displays of a race as scene nodes: a bar with caps, the same with moving
 * markers, a bar with an icon at its end, a grid of steps, and the stars panel. AddWidget makes
 * the labels and the bar container that the first four share, and Wire hooks them to the flow
 * channels. The builders then hang their own tracks, caps or cells in that container and store the
 * references in the widget's fields.
 */
#include "content/menus/ProgressWidgets.h"

#include "content/Authored.h"
#include "content/Listen.h"
#include "content/framework/FlowChannels.h"
#include "content/framework/SharedValues.h"
#include "content/kit/Containers.h"
#include "content/kit/Indicators.h"
#include "content/kit/Panels.h"
#include "content/menus/MenuChannels.h"
#include "content/menus/MenuSettings.h"
#include "engine/canvas/text/Emoji.h"
#include "ui/progress/FillImage.h"
#include "ui/progress/FillImageWithIcon.h"
#include "ui/progress/StarsPanel.h"
#include "ui/progress/StepFeeder.h"
#include "ui/progress/UIGridManager.h"
#include "ui/progress/UIRaceProgressionManager.h"

namespace Zelmor {
namespace {

// With caps of 104 centred on its ends, the bar is seen 864 wide: 760 plus 52 on either side.
constexpr float kBarWidth = 760;  // between the middles of its caps
constexpr float kBarHeight = 60;
constexpr float kCapSize = 104;
// These markers are made up front, while the number of opponents comes separately from
// SharedValues. Keep this at least as high as that number.
constexpr int kOpponentMarkers = 10;

// Takes the common base, so one function serves all four widget types. The listeners sit on the
// widget's own object, unlike those of the race markers.
void Wire(const Ref<UIProgression>& widget) {
    const auto& values = Authored<MenuValues>();
    widget->uiProgressionBarRoundLeftGO = values.barLeftCap;
    widget->uiProgressionBarRoundRightGO = values.barRightCap;
    widget->textScorePosition = values.textScorePosition;
    widget->textScoreAnchoredPosition = values.textScoreAnchoredPosition;
    widget->displayTextScore = Authored<MenuSettings>().displayTextScore;

    const auto& own = Authored<MenuChannels>();
    widget->barTweenScaleInStart = own.barScaleInStart;
    widget->barTweenScaleInEnd = own.barScaleInEnd;
    widget->barTweenScaleOutStart = own.barScaleOutStart;
    widget->barTweenScaleOutEnd = own.barScaleOutEnd;

    const auto& flow = Authored<FlowChannels>();
    SceneObject& host = widget->Owner();
    widget->progressionCompletedEvent = flow.progressionCompleted;
    auto& managerStarted = Listen(host, flow.onGameManagerStarted);
    managerStarted.Add(widget, &UIProgression::OnGameManagerStarted);
    managerStarted.Add(widget, &UIProgression::HideTextScore);
    Listen(host, flow.gameHasStartedEvent).Add(widget, &UIProgression::OnGameHasStarted);
    auto& levelCompleted = Listen(host, flow.levelCompletedEvent);
    levelCompleted.Add(widget, &UIProgression::OnLevelCompleted);
    levelCompleted.Add(widget, &UIProgression::HideTextScore);
    Listen(host, flow.showTextScore).Add(widget, &UIProgression::ShowTextScore);
    Listen(host, flow.hideTextScore).Add(widget, &UIProgression::HideTextScore);
}

// Widget must derive from UIProgression, since Wire takes that base. The three parts are placed by
// their distance from the top; the bar, 60 high at 250, covers 220 to 280.
template <class Widget>
Ref<Widget> AddWidget(Kit::Parent parent, std::string name) {
    const auto object = Kit::AddNode(parent, std::move(name));
    auto widget = object->AddComponent<Widget>();
    widget->textLevel = Kit::AddLabel(object, "Level", {"", Anchor::Top(104).Sized(400, 0), Theme::kTitleText});
    widget->containerBar = Kit::AddNode(object, "Bar", Anchor::Top(250).Sized(kBarWidth, kBarHeight));
    widget->textScore = Kit::AddLabel(object, "Score", {"", Anchor::Top(370), 96});
    Wire(widget);
    return widget;
}

// The lambda takes the fields of `caps` by reference, so one body fills the left set and then the
// right one. Call this after adding the track, so that the discs cover the track's ends.
void AddCaps(BarCaps& caps, Kit::Parent bar) {
    const auto addCap = [&](const Anchor& end, Ref<Image>& face, Ref<Image>& border, Ref<Text>& number) {
        const Kit::Plate disc = Kit::AddDisc(bar, "Cap", end.Sized(kCapSize), kWhite);
        disc.face->raycastTarget = false;
        face = disc.face;
        border = disc.outline;
        number = Kit::AddLabel(disc.object, "Number", {"", Anchor::Fill(14, 14, 0, 6)});
    };
    addCap(Anchor::Left(0), caps.imageRoundLeft, caps.imageRoundLeftBorder, caps.textCurrentLevel);
    addCap(Anchor::Right(0), caps.imageRoundRight, caps.imageRoundRightBorder, caps.textNextLevel);
}

// Bar must also be a BarCaps for AddCaps to fill. The track is inset by 26 at both ends, and a cap
// reaches 52 inward, so the ends of the track stay hidden under the caps.
template <class Bar>
Ref<Bar> AddFillBar(Kit::Parent parent, std::string name) {
    auto bar = AddWidget<Bar>(parent, std::move(name));
    const Kit::ProgressBar parts = Kit::AddProgressBar(bar->containerBar, "Track", Anchor::Fill(26, 26, 0, 0));
    bar->fillImage = parts.fill;
    bar->imageFillBorder = parts.outline;
    bar->forceFillImageProgressionToOneWhenSuccess = Authored<MenuValues>().fillBarOnSuccess;
    AddCaps(*bar, bar->containerBar);
    return bar;
}

/// A pin that stands over the bar, or hangs under it for a negative `lift`.
Ref<UIRaceProgression> AddMarker(Kit::Parent lane, Color color, float size, float lift) {
    // The lift is given to the pin inside the marker and not to the marker, so moving the marker
    // along the lane keeps the pin's height.
    const auto marker = Kit::AddNode(lane, "Marker", Anchor::Left(0).Sized(size));
    const auto pin = Kit::AddIcon(marker, "Pin", Kit::Icons().pin, Anchor::Center(0, lift).Sized(size));
    pin->color = color;
    if (lift < 0) pin->Owner().SetLocalEulerAngles({0, 0, 180});
    return marker->AddComponent<UIRaceProgression>();
}

// Splits the work over two objects: the lane and its pins hang in the bar, while the manager and
// its listeners go on `host`.
void AddMarkers(Kit::Parent bar, Kit::Parent host) {
    const auto& values = Authored<SharedValues>();
    const auto markers = host->AddComponent<UIRaceProgressionManager>();
    markers->totalOpponentRacerCount = values.opponentCount;
    markers->_progressionPourcentPlayer = values.playerProgress;
    markers->_progressionPourcentChallengers = values.opponentsProgress;
    markers->OnPlayerRankChanged = Authored<MenuChannels>().playerRankChanged;

    // The inset of 33 leaves a lane of 694. A marker at the start still stands over the left cap,
    // whose radius is 52.
    const auto lane = Kit::AddNode(bar, "Markers", Anchor::Fill(33, 33, 0, 0));
    markers->refPos0 = Kit::AddNode(lane, "Start Line", Anchor::Left(0));
    markers->refPos1 = Kit::AddNode(lane, "Finish Line", Anchor::Right(0));
    // With these sizes an opponent's pin covers -73 to -7 from the lane's middle and the player's
    // covers 2 to 90, so they do not overlap even when level with each other.
    for (int index = 0; index < kOpponentMarkers; ++index) {
        markers->_progressionChallengers.push_back(AddMarker(lane, Theme::kAlert, 66, -40));
    }
    markers->_progressionPlayer = AddMarker(lane, Theme::kPlain, 88, 46);

    const auto& flow = Authored<FlowChannels>();
    Listen(host, flow.onGameManagerStarted).Add(markers, &UIRaceProgressionManager::OnGameManagerStarted);
    Listen(host, flow.updateBool).Add(markers, &UIRaceProgressionManager::OnUpdate);
}

// Builds the locked and the unlocked look of a step in one cell. The parts of a look are children
// of lockedGO or unlockedGO, so hiding that object hides them together.
Ref<GridProgressionElement> AddCell(Kit::Parent row) {
    const auto& shapes = Kit::Shapes();
    const auto object = Kit::AddNode(row, "Cell", Anchor::Center().Sized(54));
    auto cell = object->AddComponent<GridProgressionElement>();
    cell->myCanvas = Kit::NestCanvas(object);
    cell->imageLineBackground = Kit::AddImage(object, "Line", nullptr, kWhite, Anchor::Center().Sized(60, 10));
    cell->lockedGO = Kit::AddImage(object, "Locked", shapes.circle, Theme::kInk, Anchor::Fill(6))->Owner();
    cell->imageFillLOCKED = Kit::AddImage(cell->lockedGO, "Fill", shapes.circle, Theme::kWell, Anchor::Fill(5));
    cell->reflectGO =
        Kit::AddImage(object, "Shine", shapes.circle, kWhite.WithAlpha(0.4F), Anchor::Center(-5, 6).Sized(10))->Owner();
    cell->unlockedGO = Kit::AddNode(object, "Unlocked");
    cell->imageBorderUNLOCKED = Kit::AddImage(cell->unlockedGO, "Border", shapes.circle, Theme::kInk);
    cell->imageFillUNLOCKED = Kit::AddImage(cell->unlockedGO, "Fill", shapes.raisedCircle, Theme::kGo, Anchor::Fill(6));
    cell->imageStar = Kit::AddIcon(cell->unlockedGO, "Star", Kit::Icons().star, Anchor::Fill(2));
    return cell;
}

}  // namespace

Ref<FillImage> AddPlainBar(Kit::Parent parent) {
    return AddFillBar<FillImage>(parent, "Plain Bar");
}

Ref<FillImageRace> AddRaceBar(Kit::Parent parent, Kit::Parent host) {
    auto bar = AddFillBar<FillImageRace>(parent, "Race Bar");
    AddMarkers(bar->containerBar, host);
    return bar;
}

// Skips AddFillBar, as this bar has a disc at its right end only. With no left cap to hide under,
// the track runs 30 past the left end and stops 26 short of the right one: 760 + 30 - 26 = 764.
Ref<FillImageWithIcon> AddIconBar(Kit::Parent parent, const Ref<StarsPanel>& stars) {
    auto bar = AddWidget<FillImageWithIcon>(parent, "Icon Bar");
    const Kit::ProgressBar parts = Kit::AddProgressBar(bar->containerBar, "Track", Anchor::Fill(-30, 26, -4, -4));
    bar->fillImage = parts.fill;
    bar->forceFillImageProgressionToOneWhenSuccess = Authored<MenuValues>().fillBarOnSuccess;
    bar->starsPanel = stars;
    bar->textProgression = Kit::AddLabel(parts.object, "Steps", {"", Anchor::Left(100).Sized(150, 0), 46, Theme::kInk});
    // The loop variable is a reference, so this fills the widget's own slots. The places all start
    // in the middle of the track.
    for (auto& star : bar->starParents) {
        const auto place = Kit::AddNode(parts.object, "Star Place", Anchor::Center().Sized(80));
        star = place->AddComponent<StarFillIconParent>();
        star->star = Kit::AddIcon(place, "Star", Kit::Icons().star, Anchor::Center(0, 4).Sized(80));
    }

    const Kit::Plate disc = Kit::AddDisc(bar->containerBar, "Goal", Anchor::Right(0).Sized(kCapSize), Theme::kPaper);
    disc.face->raycastTarget = false;
    bar->iconParent = disc.object;
    bar->iconToShowOrNot = {disc.object};
    bar->icon = Kit::AddIcon(disc.object, "Icon", nullptr, Anchor::Fill(20));
    bar->iconBonus = Kit::AddIcon(disc.object, "Bonus", Kit::Icons().coin, Anchor::Fill(12));
    bar->imagesOutline = {parts.outline, disc.outline};
    bar->imageBack = {parts.track};
    return bar;
}

Ref<UIGridManager> AddStepGrid(Kit::Parent parent) {
    auto grid = AddWidget<UIGridManager>(parent, "Step Grid");
    grid->OnGridProgressionStepCompleted = Authored<MenuChannels>().gridStepCompleted;
    // Order matters here: a dark line of 22, then a white one of 10 over it, which leaves a dark
    // rim of 6 above and below, then the cells on top.
    Kit::AddImage(grid->containerBar, "Line Outline", nullptr, Theme::kInk, Anchor::Center().Across(22));
    grid->imageLineBackground = Kit::AddImage(grid->containerBar, "Line", nullptr, kWhite, Anchor::Center().Across(10));
    const Ref row = Kit::AddRow(grid->containerBar, "Cells", Anchor::Fill(), 10)->Owner();
    // Taking the count from StepFeeder keeps the grid in step with the feeder that AddProgress
    // creates.
    for (int index = 0; index < StepFeeder::kSteps; ++index) grid->gridProgressionElements.push_back(AddCell(row));
    AddCaps(*grid, grid->containerBar);
    return grid;
}

Ref<StarsPanel> AddStarsPanel(Kit::Parent parent, const Anchor& anchor) {
    const Ref<CanvasGroup> group = Kit::AddGroup(parent, "Stars", anchor.Sized(420, 140));
    SceneObject& object = group->Owner();
    auto panel = object.AddComponent<StarsPanel>();
    panel->canvasGroup = group;
    panel->_canvas = Kit::NestCanvas(object);
    panel->starsFullEvent = Authored<MenuChannels>().starsFull;
    panel->starsEmptyEvent = Authored<MenuChannels>().starsEmpty;
    for (int index = 0; index < Count(panel->starElements); ++index) {
        // Indexes 0, 1 and 2 give -1, 0 and 1, so x is -135, 0 and 135, and the outer stars sit 20
        // lower. The row is centred only with three stars.
        const auto side = static_cast<float>(index - 1);
        const auto place = Kit::AddNode(object, "Star", Anchor::Center(135 * side, -20 * std::abs(side)).Sized(140));
        const auto star = panel->starElements[index] = place->AddComponent<StarElement>();
        star->settings = Authored<MenuSettings>().stars;
        star->emptyWhite = Kit::AddImage(place, "Empty", nullptr, kWhite);
        // As a child of the empty star, the full one moves and scales with it; the horizontal fill
        // lets it show in part.
        star->fullYellow = Kit::AddImage(star->emptyWhite->Owner(), "Full", nullptr, kWhite);
        star->fullYellow->fillMethod = FillMethod::Horizontal;
    }
    return panel;
}

}  // namespace Zelmor
