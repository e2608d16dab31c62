/*
 * Builds four scenes that try out single tools: a booster button, a following camera, a location
 * report and a screenshot shooter. Each builder makes its own objects and ties them to buttons or
 * a tween; three show a racer through AddRacerPlaying, and three use a ButtonBoard. None calls
 * CoverInterface, so the boards stay on their overlays.
 */
#include "content/test_scenes/ToolScenes.h"

#include "content/Authored.h"
#include "content/kit/Inputs.h"
#include "content/racers/figure/RacerFigure.h"
#include "content/test_scenes/Scenery.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/text/Emoji.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/storage/SaveFolder.h"
#include "race/effects/TimedFXPoolObject.h"
#include "tools/ScreenIconShooter.h"
#include "tools/ScrollingTextArea.h"
#include "tools/TestSceneComponents.h"
#include "tools/testapp/BoosterButton.h"

namespace Zelmor {
namespace {

using namespace Scenery;

/// On a small stage, facing -z.
Ref<SceneObject> AddRacerPlaying(std::string_view state) {
    AddStage(3, 3);
    Ref<SceneObject> racer = SceneObject::Create("Racer");
    // Half a turn, towards the side where the booster and screenshot cameras stand.
    racer->SetEulerAngles({0, 180, 0});
    BuildFigure(racer).animator->Play(state);
    return racer;
}

struct BoosterSparks {
    BoosterSparks() {
        const auto sparks = effect->Owner().AddComponent<ParticleSystem>();
        sparks->loops = true;
        sparks->rate = 40;
        sparks->shape = {.box = {1.6F, 0, 1.6F}, .spread = 10};
        sparks->speed = {3, 5};
        sparks->stretch = 0.08F;
        sparks->size = {0.12F, 0.2F};
        // The last colour is fully clear, so a spark fades out over the final 40% of its life
        // instead of vanishing.
        sparks->colorOverLife = {{0, Theme::kGold}, {0.6F, Theme::kVideo}, {1, Theme::kAlert.WithAlpha(0)}};
    }

    // Made before the constructor's body runs, as member initialisers come first, so the body can
    // already add particles to it.
    Ref<TimedFXPoolObject> effect = SceneObject::CreateTemplate("Booster Sparks")->AddComponent<TimedFXPoolObject>();
};

Ref<BoosterButton> AddBoosterButton(const Ref<SceneObject>& racer) {
    const Ref<Canvas> canvas = Kit::AddCanvas({}, "Booster Canvas");
    Ref<BoosterButton> booster = canvas->Owner().AddComponent<BoosterButton>();
    booster->canvas = canvas;
    booster->boosterAtStartFX = Authored<BoosterSparks>().effect;
    booster->objectToHide = Kit::AddNode(canvas->Owner(), "Visual", Anchor::Top(430).Sized(240));
    Kit::AddRoundButton(booster->objectToHide, "Booster", {"", Anchor().Sized(240), Theme::kVideo, EmojiSprite("🚀")})
        .button->onClick.Add([racer, effect = booster->boosterAtStartFX] {
            constexpr float kBoostSeconds = 4;
            // The pool is set up before an instance is taken from it. The racer's position is read
            // at the tap, so the sparks start where the racer is then.
            effect->InitPool(racer);
            effect->GetPooledInstance<TimedFXPoolObject>()->Init(racer, racer->Position(), kBoostSeconds);
        });
    booster->ShowButton();
    return booster;
}

void AddShotButton(ButtonBoard& board, const Ref<ScreenIconShooter>& shooter, const std::string& label,
                   const ScreenshotConfig& shot, const Ref<TextField>& name) {
    board.Add(label, Theme::kGo).Add([shooter, shot, name, status = board.status] {
        // Both buttons share one shooter, so each tap writes its whole configuration first. The
        // name comes after, since this assignment would overwrite it, and is read at the tap to
        // catch what has been typed by then.
        shooter->_settings.ScreenshotConfigs = shot;
        shooter->_settings.ScreenshotConfigs.Name = name->GetText();
        status->SetText(std::filesystem::path(shooter->Shoot()).filename().string());
    });
}

}  // namespace

void BuildBoosterScene() {
    AddView({2, 2.6F, -8}, {0, 0.8F, 0});
    const Ref<BoosterButton> booster = AddBoosterButton(AddRacerPlaying("Boogie"));
    ButtonBoard board("Booster");
    board.Add("Show", Theme::kGo).Add(booster, &BoosterButton::ShowButton);
    board.Add("Shrink away").Add(booster, &BoosterButton::HideButton, false, false);
    board.Add("Hide at once").Add(booster, &BoosterButton::HideButton, true, false);
    board.Add("Clear sparks").Add(booster, &BoosterButton::HideFX);
    board.Add("Remove", Theme::kAlert).Add(booster, &BoosterButton::HideButton, false, true);
    // Loads the scene again, which also brings the button back after Remove.
    board.Add("Again").Add(Reopen);
}

void BuildFollowScene() {
    const Ref<SceneObject> dancer = AddRacerPlaying("Twirl");
    dancer->SetPosition({0, 0, -2});
    // Starts from the z of -2 set above, so the dancer moves between -2 and 2, there and back in 4
    // seconds, on a stage that reaches from -3 to 3.
    Tween::Move(dancer, Axis::Z, 2, 2).Ease(Easing::InOutSine).Loops(Tween::kEndless, Loop::Yoyo);
    const auto follower = AddView({5, 10, 0}, kZero)->Owner().AddComponent<Dance_mocap_04_follow_player>();
    follower->player = dancer;
}

void BuildLocationScene() {
    ButtonBoard board("Location");
    // Order -1 puts this canvas beneath the board's, so it colours the background without covering
    // the buttons.
    const auto backdrop = Kit::AddCanvas({}, "Backdrop", {.sortingOrder = -1});
    Kit::AddImage(backdrop->Owner(), "Colour", {}, Theme::kCard);
    Kit::AddIcon(board.screen, "Globe", EmojiSprite("🌍"), Anchor::Top(350).Sized(240));

    const auto console = SceneObject::Create("Log")->AddComponent<ScrollingTextArea>();
    // The sizes follow the screen: at 1000 by 1800 the log is 990 high, with a padding of 40
    // across and 300 down.
    console->height = Screen::Height() * 55 / 100;
    console->xPadding = Screen::Width() / 25;
    console->yPadding = Screen::Height() / 6;

    const auto test = SceneObject::CreateTemplate("Location Test")->AddComponent<TestLocationService>();
    test->console = console;
    // The console is set on the template first, so this copy and those made by the button write to
    // the same log.
    Instantiate(test);
    board.Add("Locate again", Theme::kGo).Add([test] { Instantiate(test); });
}

void BuildScreenshotScene() {
    const auto shooter = SceneObject::Create("Shooter")->AddComponent<ScreenIconShooter>();
    shooter->_settings = {.Camera = AddView({1.2F, 1.8F, -5}, {0, 0.9F, 0}),
                          .Tag = "icon_",
                          .SaveFolder = SaveFolder::Path() / "screenshots"};
    AddRacerPlaying("Cheer");

    ButtonBoard board("Screenshot");
    board.status->SetText("Name the picture and save it");
    const auto name = Kit::AddTextField(board.screen, "Name", Anchor::Bottom(350).Sized(984, 0), "Name");
    name->characterLimit = 40;
    AddShotButton(board, shooter, "Save PNG", {}, name);
    AddShotButton(board, shooter, "Save JPEG", {"", 640, 360, ScreenshotConfig::Format::JPG}, name);
}

}  // namespace Zelmor
