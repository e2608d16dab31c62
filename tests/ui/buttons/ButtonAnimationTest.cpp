/*
 * Presses a button and checks that its animation locks it, plays the haptic tick and gives it back
 * afterwards. Click only starts a press; each test then lets it run out or cuts it short. A race,
 * from OnGameStart to OnGameOver, keeps the button locked whatever happens to the press.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/tween/Tween.h"
#include "framework/feedback/HapticHelper.h"
#include "support/EngineTest.h"
#include "ui/buttons/ButtonAnimations.h"

namespace Zelmor {
namespace {

class ButtonAnimationTest : public EngineTest {
protected:
    ButtonAnimationTest() {
        // A scale other than 1 shows that the press returns to the button's own size and not to a
        // fixed one.
        object->SetLocalScale(2);
        button = object->AddComponent<Button>();
        press = object->AddComponent<Internal::ButtonAnimation>();
    }

    void Click() {
        button->onClick.Invoke();
        // These frames let the shrinking begin, so that a cut comes in the middle of it.
        RunFrames(2);
    }

    Ref<SceneObject> object = SceneObject::Create("Button");
    Ref<Button> button;
    Ref<Internal::ButtonAnimation> press;
};

TEST_F(ButtonAnimationTest, APressTicksAndLocksTheButtonUntilItIsBackToItsOwnSize) {
    *HapticHelper::vibrationEnabled = false;
    Click();
    EXPECT_THAT(Journaled(JournalKind::Haptic), testing::ElementsAre("LightImpact")) << "whatever the switch says";
    EXPECT_FALSE(button->interactable);
    EXPECT_LT(object->LocalScale().x, 2);

    RunSeconds(0.25F);
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(object->LocalScale(), Vector3(2));
}

TEST_F(ButtonAnimationTest, APressCutShortStillGivesTheButtonBack) {
    // Three ways to end a press early: stopping all tweens, stopping those of the object, and
    // hiding the object for a moment. Each must restore both the lock and the scale.
    const struct {
        const char* name;
        std::function<void()> cut;
    } cuts[] = {
        {"reload", [] { Tween::KillAll(); }},
        {"target", [this] { Tween::Kill(object); }},
        {"hidden", [this] { object->SetActive(false), object->SetActive(true); }},
    };
    for (const auto& each : cuts) {
        SCOPED_TRACE(each.name);
        Click();
        each.cut();
        EXPECT_TRUE(button->interactable);
        EXPECT_EQ(object->LocalScale(), Vector3(2));
    }
}

TEST_F(ButtonAnimationTest, APressDuringARaceDoesNotUnlockTheButton) {
    press->OnGameStart();
    Click();
    // Ending the press would unlock the button outside a race; here only OnGameOver does.
    Tween::KillAll();
    EXPECT_FALSE(button->interactable);
    press->OnGameOver();
    EXPECT_TRUE(button->interactable);
}

}  // namespace
}  // namespace Zelmor
