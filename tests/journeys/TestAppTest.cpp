/*
 * Works the in-game test overlay through its own buttons and sliders, then checks the effect on
 * the live scene, the next level or the next launch. The fixture starts each test in a ready
 * level. OpenTestApp first unlocks the entry with a run of taps and then opens the overlay, so a
 * test calls it before touching any of the overlay's controls.
 */
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Text.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "framework/ab_tests/TXABTests.h"
#include "framework/flow/TXSceneManager.h"
#include "items/skins/SkinManager.h"
#include "race/GlobalVariables.h"
#include "race/camera/MainCameraParent.h"
#include "support/JourneyTest.h"
#include "tools/testapp/ButtonEventHandler.h"
#include "tools/testapp/ButtonSOCreativeTestApp.h"
#include "tools/testapp/CreativeTest.h"
#include "tools/testapp/CreativeTestCamera.h"
#include "ui/IMenuManager.h"

namespace Zelmor {
namespace {

class TestAppTest : public JourneyTest {
protected:
    void SetUp() override {
        Launch();
        Do("until ready");
    }

    bool Offers(const std::string& name) {
        const std::vector<std::string> buttons = Buttons();
        return std::ranges::find(buttons, name) != buttons.end();
    }

    void TapUnlock(int times) {
        for (int tap = 0; tap < times; ++tap) Do("tap Test App Unlock");
    }

    void OpenTestApp() {
        // One tap more than the threshold is what reveals the entry.
        TapUnlock(ButtonEventHandler::kUnlockThreshold + 1);
        Do("tap Test App; wait 0.2");
    }

    /// Moves a slider's knob to a fraction of its track.
    void Slide(const std::string& name, float fraction) {
        const Json state = State();
        for (const Json& button : state["buttons"]) {
            if (button["name"] != name) continue;
            const float left = button["x"].get<float>() - button["width"].get<float>() / 2;
            const float y = button["y"];
            const float from = button["x"];
            const float to = left + fraction * button["width"].get<float>();
            Do(fmt::format("drag {} {} {} {} 0.3; wait 0.1", from, y, to, y));
            return;
        }
        FAIL() << "no slider " << name;
    }

    /// Taps the control that shows this text, and not the one of that name.
    void TapLabel(const std::string& text) {
        const Json state = State();
        for (const Json& button : state["buttons"]) {
            if (button["text"] != text || button["name"] == text) continue;
            Do(fmt::format("tap {} {}; wait 0.1", button["x"].get<float>(), button["y"].get<float>()));
            return;
        }
        FAIL() << "no control shows " << text;
    }

    static Ref<SceneObject> Rig() { return World::FindFirst<MainCameraParent>()->Owner(); }
};

TEST_F(TestAppTest, ARunOfTapsUnlocksTheEntryForGoodButAPauseStartsTheCountAgain) {
    EXPECT_FALSE(Offers("Test App"));
    TapUnlock(ButtonEventHandler::kUnlockThreshold);
    // Without this loss of focus the next tap would be the one that unlocks; the pause makes it
    // the first of a new run.
    Do("focus 0; focus 1");
    TapUnlock(1);
    EXPECT_FALSE(Offers("Test App"));
    // Together with the single tap above, this makes a full run without a pause.
    TapUnlock(ButtonEventHandler::kUnlockThreshold);
    EXPECT_TRUE(Offers("Test App"));

    Launch();
    Do("until ready");
    EXPECT_TRUE(Offers("Test App"));
}

TEST_F(TestAppTest, EachHourAddedIsPaidAsOfflineEarningsAtTheNextLaunch) {
    Launch("--level 3 --coins 40 --now 2026-03-10T18:00:00");
    Do("until ready; wait 1; tap Upgrade Offline Earnings; wait 1");
    OpenTestApp();
    for (int hour = 0; hour < 3; ++hour) Do("tap Add Hour; wait 0.3");
    Quit();

    // Only five minutes later by the given clock, so the hours paid for must come from the button.
    // No coins are set this time, which leaves the saved balance in force.
    Launch("--level 3 --now 2026-03-10T18:05:00");
    Do("until ready; wait 1");
    Do("tap OfflineClaim; wait 3");
    EXPECT_EQ(State()["coins"], 3) << "three hours at a coin an hour, the upgrade having taken all 40 coins";
}

TEST_F(TestAppTest, TheLevelJumpEndsTheRaceAndBuildsTheChosenLevel) {
    OpenTestApp();
    // Three steps forward and one back from level 1 give level 3.
    for (const char* step : {"Next", "Next", "Next", "Previous"}) Do(fmt::format("tap {} Level; wait 0.3", step));
    Do("tap Play Level");
    EXPECT_FALSE(Offers("Play Level"));
    Do("advance");
    EXPECT_EQ(State()["level"], 3);
}

TEST_F(TestAppTest, TheGreenScreenPaintsTheSkyAndTheNextLevelKeepsIt) {
    OpenTestApp();
    Do("tap Green Screen");
    // The material is fetched once and looked at again after the next level, so the check covers
    // the very object that was painted.
    const MaterialPtr sky = GlobalVariables::instance->skyboxMat;
    for (const char* end : {"_Color1", "_Color2"}) EXPECT_EQ(sky->GetColor(end), (Color{0, 1, 0, 1}));
    Do("race tidy; advance; wait 0.5");
    for (const char* end : {"_Color1", "_Color2"}) EXPECT_EQ(sky->GetColor(end), (Color{0, 1, 0, 1}));
    EXPECT_FALSE(Offers("Green Screen")) << "the overlay hides once the next level has started";
}

TEST_F(TestAppTest, ATypedSkyEndPaintsAtOnceWhileTheOtherEndKeepsTheSkysColour) {
    OpenTestApp();
    // Six backspaces clear a six-digit colour like the one typed for the top below.
    Do("tap Sky Bottom; key backspace; key backspace; key backspace; key backspace; key backspace; key backspace");
    Do("key enter; tap Sky From Text; wait 0.3; tap Sky From Text; wait 0.3; tap Sky From Text; wait 0.3");
    const MaterialPtr sky = GlobalVariables::instance->skyboxMat;
    // Read after the taps on Sky From Text, so it is the colour that typing the other end must
    // leave alone.
    const Color bottom = sky->GetColor("_Color1");
    Do("tap Sky Top; key backspace; key backspace; key backspace; key backspace; key backspace; key backspace");
    Do("type ff0000; key enter");
    EXPECT_EQ(sky->GetColor("_Color2"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(sky->GetColor("_Color1"), bottom);
}

TEST_F(TestAppTest, TheCameraSlidersReframeTheRigAroundItsOwnFraming) {
    // The rig's own framing is noted before the overlay opens, as the reference for the sliders
    // and for the reset.
    const Vector3 scale = Rig()->LocalScale();
    const Vector3 angles = Rig()->LocalEulerAngles();
    const float view = World::FindFirst<MainCameraParent>()->mainCamera->fieldOfView;
    OpenTestApp();
    Slide("Zoom", 1);
    const Vector3 zoomed = Rig()->LocalScale();
    EXPECT_GT(zoomed.x, 3 * scale.x);
    Slide("Yaw", 0.75F);
    // The dot product of the old and new forward directions is the cosine of the angle turned.
    const float turn = glm::dot(Euler(angles) * kForward, Rig()->LocalRotation() * kForward);
    const float yaw = World::FindFirst<CreativeTestCamera>()->cameraRotYSlider->Value();
    // At 0.75 the expected turn is (0.75 - 0.5) * 180 = 45 degrees. The slider's real value is
    // used because a drag lands only near the requested fraction.
    EXPECT_NEAR(glm::degrees(std::acos(turn)), (yaw - 0.5F) * 180, 0.1F) << "the yaw's track spans 180 degrees";
    Slide("Pitch", 0.25F);
    Slide("View", 1);
    // A perspective view has to stay below 180 degrees, even with the slider at its end.
    EXPECT_LE(World::FindFirst<MainCameraParent>()->mainCamera->fieldOfView, 179);
    EXPECT_GT(World::FindFirst<MainCameraParent>()->mainCamera->fieldOfView, view);

    Do("tap Close; tap Test App; wait 0.1");
    EXPECT_EQ(Rig()->LocalScale(), zoomed) << "opening again does not zoom the zoomed rig further";
    Do("tap Reset; wait 0.1");
    EXPECT_NEAR(glm::distance(Rig()->LocalScale(), scale), 0, 1e-4F);
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // ignored.
    EXPECT_NEAR(std::abs(glm::dot(Rig()->LocalRotation(), Euler(angles))), 1, 1e-5F);
    EXPECT_NEAR(World::FindFirst<MainCameraParent>()->mainCamera->fieldOfView, view, 1e-3F);
}

TEST_F(TestAppTest, TheHideButtonTakesTheInterfaceAwayAndBringsItBack) {
    // The reference is taken while the interface still shows and is kept, so the same camera can
    // be checked after it is switched off.
    const Ref<SceneObject> camera =
        World::FindFirst<MenuManager>()->Owner().GetComponentInChildren<Camera>(Search::IncludeInactive)->Owner();
    OpenTestApp();
    Do("tap Hide Interface");
    EXPECT_FALSE(camera->IsActiveSelf());
    Do("tap Close; tap Test App; wait 0.1");
    EXPECT_FALSE(camera->IsActiveSelf()) << "opening the overlay again leaves the interface hidden";
    Do("tap Hide Interface");
    EXPECT_TRUE(camera->IsActiveSelf());
}

TEST_F(TestAppTest, AFlagSwitchedInTheListActsOnTheNextLevel) {
    OpenTestApp();
    Do("tap Flags; wait 0.1");
    // The flag is switched before the level is built, because the number of opponents is checked
    // on the newly built level.
    Do("tap X2_OPPONENTS; wait 0.1; tap Next Level; wait 0.3; tap Play Level; advance");
    EXPECT_EQ(State()["racers"].size(), 3U) << "the player and two opponents";
}

TEST_F(TestAppTest, TappingAFlagsNameSwitchesTheFlagAndPaintsTheName) {
    OpenTestApp();
    Do("tap Flags; wait 0.1");
    const auto rows = World::FindAll<ButtonSOCreativeTestApp>();
    const auto row = std::ranges::find(rows, "X2_OPPONENTS", [](const auto& it) { return it->globalBool->name; });
    // Must hold before the iterator is used below.
    ASSERT_NE(row, rows.end());
    // The text is held by reference, so its colour can be read again after each tap.
    const Ref<Text> name = (*row)->text;
    TapLabel("X2_OPPONENTS");
    EXPECT_TRUE((*row)->globalBool->value);
    EXPECT_EQ(name->color, ButtonSOCreativeTestApp::kOnColor);
    TapLabel("X2_OPPONENTS");
    EXPECT_FALSE((*row)->globalBool->value);
    EXPECT_EQ(name->color, ButtonSOCreativeTestApp::kOffColor);
}

TEST_F(TestAppTest, TheThumbMarkerSitsUnderTheFingerOnlyWhileItIsDown) {
    OpenTestApp();
    Do("tap Thumb; wait 0.3; tap Close; wait 0.3; hold 0.3 0.6; wait 0.1");
    const Ref<SceneObject> marker = World::FindObject("Thumb Point");
    ASSERT_TRUE(marker);
    // Touches are given as fractions of the screen and the marker in canvas units: 0.3 * 540 = 162
    // across and 0.6 * 960 = 576 along the other axis.
    EXPECT_NEAR(glm::distance(marker->Position(), Vector3(0.3F * 540, 0.6F * 960, 0)), 0, 1);
    Do("release; wait 0.1");
    EXPECT_EQ(marker->Position(), CreativeTest::kParked);
}

TEST_F(TestAppTest, TheSkinButtonsCollectEverySkinAndTakeThemAwayAgain) {
    OpenTestApp();
    Do("tap All Skins");
    const Ref<SkinManager> skins = SkinManager::Instance();
    // The full set is confirmed first, so the small count after No Skins proves that skins were
    // really taken away.
    for (const Ref<Skin>& skin : skins->GetSkins()) EXPECT_TRUE(skin->IsCollected()) << skin->name;
    Do("tap No Skins");
    int collected = 0;
    for (const Ref<Skin>& skin : skins->GetSkins()) collected += skin->IsCollected() ? 1 : 0;
    EXPECT_LE(collected, 1) << "at most the starter skin stays";
}

TEST_F(TestAppTest, TheAllTestsButtonReloadsTheLevelOnceWithEveryRunningTestOn) {
    OpenTestApp();
    // Shared with the handler, which is not removed here and could otherwise be left holding a
    // dead local variable.
    const auto loads = std::make_shared<int>(0);
    Scenes::Loaded().Add([loads](int scene) { *loads += scene == BuildScene::kGame ? 1 : 0; });
    // The extra three seconds give a second, unwanted reload time to show up in the count.
    Do("tap All Tests On; until ready; wait 3");
    EXPECT_EQ(*loads, 1);
    for (const Ref<GlobalBool>& test : TXABTests::instance->RunningABTests) EXPECT_TRUE(test->value) << test->name;
    EXPECT_EQ(State()["level"], 1);
    EXPECT_EQ(State()["phase"], "ready");
    EXPECT_EQ(State()["racers"].size(), 1U) << "NO_OPPONENT is among the running tests";
}

}  // namespace
}  // namespace Zelmor
