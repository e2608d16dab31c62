/*
 * Builds three scenes: a finish band that explodes once a runner gets there, a stage that changes
 * between day and night, and a road with a figure running along it. The night scene keeps its
 * state in QuaddleUtils, and ShowTimeOfDay turns that state into colours and stars. The road is
 * prepared once from its markers; after that RoadRunner asks it for points by distance in each
 * frame and redraws the visible stretch.
 */
#include "content/test_scenes/ModeScenes.h"

#include <span>

#include "content/kit/Inputs.h"
#include "content/racers/figure/RacerFigure.h"
#include "content/test_scenes/Scenery.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/text/Emoji.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/geometry/Primitives.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "tools/modes/ButtonNightMode.h"
#include "tools/modes/EndScript.h"
#include "tools/modes/RoadPath.h"

namespace Zelmor {
namespace {

using namespace Scenery;

constexpr int kStanding = 0;  // values of the figure's "STATE"
constexpr int kRunning = 1;

/// Runs along a road again and again, showing the stretch ahead of it.
class RoadRunner : public Component {
public:
    explicit RoadRunner(const Ref<RoadPath>& road) : road(road) {}

    void SetSight(float share) { sight = share; }

    void FrameStep() override {
        // Wraps at the end of the road: with a length of 30, a distance of 30.1 becomes 0.1 and
        // the figure starts over.
        distance = Repeat(distance + kSpeed * Time::Delta(), road->roadLength);
        Owner().SetPosition(road->GetPathPoint(distance));
        // Aims at a point 0.25 further on, so the figure turns with the bends. The position has to
        // be set first, because the direction is taken from there.
        Owner().LookAt(road->GetPathPoint(distance + kStep));
        // The strip begins one unit behind the figure and reaches ahead by a share of the whole
        // length: 0.4 of a road of 30 shows 12 units.
        road->UpdateLineRenderer(distance - 1, distance + sight * road->roadLength, kStep);
    }

private:
    static constexpr float kSpeed = 4;
    static constexpr float kStep = 0.25F;

    Ref<RoadPath> road;
    float distance = 0;
    // Share of the road's length shown ahead, 0 until the slider passes a value.
    float sight = 0;
};

Ref<LineRenderer> AddFlatLine(std::string name, float width, MaterialPtr material) {
    Ref<LineRenderer> line = SceneObject::Create(std::move(name))->AddComponent<LineRenderer>();
    line->liesFlat = true;
    line->width = width;
    line->material = std::move(material);
    return line;
}

/// Dark, with a white kerb on each side.
MaterialPtr Tarmac() {
    // The picture is one pixel long and 32 across. A point more than 0.4 from the middle is white,
    // which leaves a tenth of the width for each kerb: 0.95 is white, 0.8 is dark.
    const Bitmap across =
        Bitmap::Paint({1, 32}, [](Vector2 at) { return std::abs(at.y - 0.5F) > 0.4F ? kWhite : Color::Hex(0x565C9C); });
    return Material::Unlit(kWhite, Blend::Opaque, Texture::Create(across, {.repeats = true}));
}

/// With a ball on each marker, and a thin line through the samples.
Ref<RoadPath> AddRoad() {
    constexpr float kLift = 0.04F;  // clear of the tiles
    Ref<RoadPath> road = SceneObject::Create("Road")->AddComponent<RoadPath>();
    road->line = AddFlatLine("Strip", 1.5F, Tarmac());
    const MeshPtr ball = Primitives::Sphere(0.25F);
    const MaterialPtr yellow = Material::Lit(Theme::kGold, 0.5F);
    for (const Vector2& at : {Vector2(-2, -8), {2.5F, -5}, {-2.5F, -1}, {2.5F, 3}, {-2, 6}, {1, 9}}) {
        const auto marker = road->Owner().CreateChild("Marker", {at.x, kLift, at.y});
        marker->AddComponent<RoadPathPoint>();
        marker->AddComponent<MeshRenderer>(ball, yellow);
    }
    // Has to come after the loop, since the road is made from these markers, and before the
    // samples are read from them below.
    road->INIT();

    const auto samples = AddFlatLine("Samples", 0.08F, Material::Unlit(road->pathColor));
    for (const auto& marker : road->Owner().GetComponentsInChildren<RoadPathPoint>()) {
        const std::span<const Vector3> line = marker->segmentsPositions;
        // The first sample of a marker repeats the last one of the marker before, so it is skipped
        // except at the very start. Two markers with 4 samples each give 4 + 3 = 7 points. The
        // test for an empty line keeps subspan from starting beyond its end.
        for (const Vector3& sample : line.subspan(samples->positions.empty() || line.empty() ? 0 : 1)) {
            // Lowered by 0.02, half the lift, to lie between the tiles and the strip.
            samples->positions.push_back(sample - kUp * kLift / 2.0F);
        }
    }
    return road;
}

Ref<CanvasGroup> AddStars(Kit::Parent screen) {
    Ref<CanvasGroup> stars = Kit::AddGroup(screen, "Stars");
    // As the first sibling, the group is drawn behind the rest of the screen.
    stars->Owner().SetSiblingIndex(0);
    // The fixed seed gives the same sky each time the scene opens.
    RandomStream dice(7);
    for (int star = 0; star < 30; ++star) {
        // Braces fix the order of the two draws, across first and then up, so the seed gives the
        // same places with any compiler. The stars keep to the upper 38 percent of the screen.
        const Vector2 at{dice.Value(), dice.Float(0.62F, 1)};
        Kit::AddImage(stars->Owner(), "Star", Kit::Shapes().star, Theme::kPaper,
                      Anchor::At(at.x, at.y).Sized(dice.Float(12, 34)));
    }
    return stars;
}

// Sets all its values for day as well as for night, so it can be called again after any change. It
// expects a light and an object named "Sea" with a renderer in the world, so the view and the
// stage have to be built before it runs.
void ShowTimeOfDay(const Ref<CanvasGroup>& stars) {
    const bool isNight = QuaddleUtils::isNightMode();
    const auto pick = [isNight](std::uint32_t day, std::uint32_t night) { return Color::Hex(isNight ? night : day); };
    RenderSettings& settings = RenderSettings::Get();
    settings.sky = Material::Sky(pick(0x94D8FA, 0x2B2F77), pick(0x3E9BF5, 0x0D0B33));
    settings.fogColor = pick(0xD9F1FF, 0x4B4A9C);
    settings.ambientSky = pick(0xA8B3CC, 0x56609E);
    World::FindFirst<Light>()->color = pick(0xFFE099, 0x5A6EA0);
    // Taken by reference, so the two colours below change the material that the sea is drawn with.
    Material& sea = *World::FindObject("Sea")->GetComponent<Renderer>()->material;
    sea.color = pick(0x1FA9E0, 0x14245E);
    sea.secondColor = pick(0x8FD4F0, 0x333A88);
    isNight ? QuaddleUtils::Enable(*stars) : QuaddleUtils::Disable(*stars);
}

}  // namespace

void BuildExplosionScene() {
    constexpr float kRunUp = 9;
    constexpr float kBandEdge = 2;
    AddView({4, 8, -22}, {0, 1, 0});
    AddStage(51, 12);
    const auto band = SceneObject::Create("Finish Line")->AddComponent<Astrivel::EndScript>();
    band->Owner().SetPosition({0, 0.5F, 0});
    band->cubeWhite = Material::Lit(kWhite);
    band->cubeBlack = Material::Lit(Color::Hex(0x34305E));
    band->DOIT();

    const auto runner = SceneObject::Create("Runner");
    runner->SetPosition({0, 0, -kRunUp});
    const Ref<Animator> animator = BuildFigure(runner).animator;

    ButtonBoard board("End explosion");
    board.Add("Run", Theme::kGo).Add([runner, animator, band] {
        // A press during the run is ignored; otherwise it would throw the figure back to the start
        // while the first tween still moves it.
        if (Tween::IsTweening(runner)) return;
        runner->SetPosition({0, 0, -kRunUp});
        animator->SetInteger("STATE", kRunning);
        // Covers the 7 units from -9 to -2 in one second at an even pace, and stops short of the
        // band's middle at 0. The explosion waits for the end of the run and gets the place where
        // the figure then stands.
        Tween::Move(runner, Axis::Z, -kBandEdge, 1).Ease(Easing::Linear).OnComplete([runner, animator, band] {
            animator->SetInteger("STATE", kStanding);
            band->DOExplosion(runner->Position());
        });
    });
    board.Add("Again").Add(Reopen);
}

void BuildNightScene() {
    AddView({3, 3, -10}, {0, 1.6F, 0});
    AddStage(3, 3);
    BuildFigure({}).model->SetEulerAngles({0, 180, 0});

    ButtonBoard board("Night mode");
    board.status->SetText("Tap the round button to refresh its picture");
    const Ref<CanvasGroup> stars = AddStars(board.screen);
    Tween::DelayedCall(0, Bind(stars, ShowTimeOfDay, stars));

    const Kit::ButtonParts round = Kit::AddRoundButton(board.screen, "Night", {"", Anchor::Top(420).Sized(220)});
    const auto button = round.object->AddComponent<ButtonNightMode>();
    button->imageNight = Kit::AddIcon(round.object, "Moon Picture", EmojiSprite("🌙"), Anchor::Fill(44))->Owner();
    button->imageSun = Kit::AddIcon(round.object, "Sun Picture", EmojiSprite("🌞"), Anchor::Fill(44))->Owner();
    round.button->onClick.Add(button, &ButtonNightMode::OnClickedNightMode);

    const Ref<SceneObject> cell = board.AddCell("Setting");
    Kit::AddLabel(cell, "Label", {"Night", Anchor::Left(140, 6).Sized(220, 0)});
    // Starts from the stored state, so the switch agrees with the sky when the scene opens.
    Kit::AddToggle(cell, "Switch", Anchor::Right(130, 6), QuaddleUtils::isNightMode())
        ->onValueChanged.Add([stars](bool isOn) {
            // The state has to be stored first, because ShowTimeOfDay reads it from there and is
            // not given isOn.
            QuaddleUtils::SetIsNightMode(isOn);
            ShowTimeOfDay(stars);
        });
}

void BuildRoadScene() {
    AddView({0, 16, -20}, {0, 0, -2});
    AddStage(4, 10);
    const auto runner = SceneObject::Create("Runner")->AddComponent<RoadRunner>(AddRoad());
    BuildFigure(runner->Owner()).animator->SetInteger("STATE", kRunning);

    ButtonBoard board("Road");
    board.status->SetText("Drag to see more or less of it");
    const Ref<Slider> sight = Kit::AddSlider(board.screen, "Sight", Anchor::Bottom(200));
    sight->onValueChanged.Add(runner, &RoadRunner::SetSight);
    // Comes after the listener is added, so that this first value reaches the runner too. Without
    // it the sight would stay 0, and the strip would end at the figure's feet.
    sight->SetValue(0.4F);
}

}  // namespace Zelmor
