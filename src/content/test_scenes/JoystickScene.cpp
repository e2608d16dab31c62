/*
 * Lets a joystick steer a figure on a lawn, where swipes also push a ball. Move events go to both
 * the runner and a line of text, the end of a move sends both a zero vector, and a short tap plays
 * the cheer. The targets of figure and ball pass through OnLawn, which keeps them within the same
 * bounds. The mode buttons write into the joystick's own settings, and the text reads the mode
 * back from there.
 */
#include "content/test_scenes/JoystickScene.h"

#include <array>

#include <fmt/core.h>

#include "content/Create.h"
#include "content/kit/Buttons.h"
#include "content/racers/figure/RacerFigure.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/geometry/Primitives.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "framework/touch/SwipeControlSystem.h"
#include "framework/touch/TXJoystickInterface.h"

namespace Zelmor {
namespace {

constexpr Vector3 kReach{3, 0, 5.5F};  // of the lawn, from its middle
constexpr float kRunSpeed = 5;

// Limits each axis by itself, so (4, 0, 1) becomes (3, 0, 1). As the reach is 0 in height, the
// result also lies at height 0.
Vector3 OnLawn(Vector3 position) {
    return glm::clamp(position, -kReach, kReach);
}

/// The game's own joystick is never seen.
class ShownJoystick : public TXJoystick {
public:
    // Raises the group to the alpha from the settings, which AddJoystick sets to 0.9.
    void ShowJoystick() override { canvasGroup->alpha = settings->canvasGroupAlpha; }
};

class Runner : public Component {
public:
    explicit Runner(const Ref<Animator>& animator) : animator(animator) {}

    // Takes one step for each call, scaled by the time of the frame, so it counts on being called
    // once a frame while the stick is held. The length of the move sets the pace: 0.5 gives 2.5
    // units a second.
    void Move(Vector2 move) {
        const Vector3 way{move.x, 0, move.y};
        animator->SetInteger("STATE", way == kZero ? 0 : 1);
        // A zero vector has no direction to look in, so the figure keeps its last heading when it
        // stops.
        if (way != kZero) Owner().SetRotation(LookRotation(way, kUp));
        Owner().SetPosition(OnLawn(Owner().Position() + way * kRunSpeed * Time::Delta()));
    }
    void Cheer() const { animator->Play("Cheer"); }

private:
    Ref<Animator> animator;
};

void AddLawn() {
    const auto eye = SceneObject::Create("Camera");
    eye->SetPosition({0, 22, -19});
    eye->LookAt({0, 0, 1});
    eye->AddComponent<Camera>()->fieldOfView = 38;
    SceneObject::Create("Sun")->AddComponent<Light>()->Owner().SetEulerAngles({50, 30, 0});

    const auto ground = SceneObject::Create("Ground");
    // The box goes one unit beyond the reach on each side, 8 by 13 in all, so a figure at the
    // limit still has grass around it. It is 2 high and sunk by 1, which brings its top to height
    // 0, where the figure and the ball move.
    ground->CreateChild("Lawn", -kUp)
        ->AddComponent<MeshRenderer>(Primitives::RoundedBox(2.0F * (kReach + kOne), 0.6F, 3),
                                     Material::Lit(Color::Hex(0xA5E37A)));
    ground->CreateChild("Sea", -kUp)
        ->AddComponent<MeshRenderer>(Primitives::Plane({200, 200}),
                                     Material::Sea(Color::Hex(0x2FB4F0), Color::Hex(0x4FC8F7)));
}

void AddSwipedBall() {
    const auto ball = SceneObject::Create("Ball");
    ball->SetPosition({2, 0, 3});
    ball->CreateChild("Look", kUp * 0.6F)
        ->AddComponent<MeshRenderer>(Primitives::Sphere(0.6F, 20), Material::Lit(Theme::kAccent, 0.6F));
    const auto swipes = ball->AddComponent<SwipeControlSystem>();
    swipes->onMove.Add([ball](Vector2 move) {
        // Ends a slide that is still under way, so that the new one starts from where the ball is
        // now and two tweens don't pull at it.
        Tween::Kill(ball);
        Tween::Move(ball, OnLawn(ball->Position() + Vector3(move.x, 0, move.y)), 0.5F);
    });
    swipes->OnGameHasStarted(true);
}

Ref<TXJoystick> AddJoystick() {
    const Ref<SceneObject> canvas = Kit::AddCanvas({}, "Joystick", {.sortingOrder = 1})->Owner();
    auto joystick = canvas->AddComponent<ShownJoystick>();
    // The values below go into the very settings that the joystick holds, so they have to exist
    // before ShowJoystick or the mode report reads them.
    TXJoystickSettings& settings = Create(joystick->settings, "Settings/Joystick");
    settings.canvasGroupAlpha = 0.9F;
    settings.joystickRadius = 0.16F;
    settings.swipeLerp = 0.1F;
    settings.swipeMaxSpeed = 2;
    // The joystick measures in pixels, so a unit of its canvas has to be one.
    joystick->canvasScaler = canvas->GetComponent<CanvasScaler>();
    joystick->canvasScaler->referenceResolution = Screen::PixelSize();
    joystick->canvasGroup = canvas->AddComponent<CanvasGroup>();

    const auto base = Kit::AddImage(canvas, "Base", Kit::Shapes().circle, Theme::kInk.WithAlpha(0.3F), {});
    // The rim is a child of the base and moves along with it. The thumb hangs on the canvas
    // itself, so it can move apart from the base.
    Kit::AddImage(base->Owner(), "Rim", Kit::Shapes().ring, kWhite);
    joystick->rectTransform = base->Rectangle();
    joystick->thumbTransform = Kit::AddImage(canvas, "Thumb", Kit::Shapes().raisedCircle, Theme::kGold, {})->Owner();
    return joystick;
}

void AddControls(const Ref<TXJoystick>& joystick) {
    constexpr std::array kModeNames{"STATIC", "DRAG", "SWIPE"};
    const Ref<SceneObject> screen = Kit::AddCanvas({}, "Screen")->Owner();
    Kit::AddLabel(screen, "Hint", {"Drag to run, tap to cheer, flick the ball", Anchor::Top(290)});
    const auto reading = Kit::AddLabel(screen, "Reading", {.anchor = Anchor::Bottom(130)});
    const auto report = [=](Vector2 move) {
        // The mode serves as an index, so the names have to stand in the order of the
        // JOYSTICK_MODE values. A value beyond the three makes at() throw.
        const char* mode = kModeNames.at(static_cast<int>(joystick->settings->joystickMode));
        reading->SetText(fmt::format("{}: speed {:.2f}", mode, glm::length(move)));
    };
    // Fills the label before the first move, with a speed of 0.00.
    report({});
    joystick->onMove.Add(report);
    joystick->onMoveEnd.Add(reading, report, Vector2());

    for (int mode = 0; mode < Count(kModeNames); ++mode) {
        // The offsets come out as -340, 0 and 340, which centres the row.
        const Anchor place = Anchor::Top(140, static_cast<float>(mode - 1) * 340).Sized(316, 140);
        // The copy of mode gives each button its own number; a reference would point at a loop
        // variable that is gone by the time of a click.
        Kit::AddButton(screen, kModeNames[mode], {.label = kModeNames[mode], .anchor = place}).button->onClick.Add([=] {
            joystick->settings->joystickMode = static_cast<JOYSTICK_MODE>(mode);
            report({});
        });
    }
}

}  // namespace

void BuildJoystickScene() {
    AddLawn();
    AddSwipedBall();
    const auto body = SceneObject::Create("Runner");
    body->SetEulerAngles({0, 180, 0});
    const auto runner = body->AddComponent<Runner>(BuildFigure(body).animator);

    const Ref<TXJoystick> joystick = AddJoystick();
    joystick->onMove.Add(runner, &Runner::Move);
    // The end of a move carries no vector here, so a zero one is bound in, which puts the figure
    // back into its standing state.
    joystick->onMoveEnd.Add(runner, &Runner::Move, Vector2());
    joystick->onShortTap.Add(runner, &Runner::Cheer);
    joystick->EnableJoystick(true);
    AddControls(joystick);
}

}  // namespace Zelmor
