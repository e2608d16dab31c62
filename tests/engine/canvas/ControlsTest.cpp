/*
 * Drives buttons, scroll lists, toggles, sliders and text fields through queued input and checks
 * what their listeners hear. Callbacks append to heard, which makes the order of events as
 * testable as their number. Gestures come from the canvas fixture and run frames themselves, while
 * setters called directly notify without one.
 */
#include "CanvasTest.h"
#include "content/kit/Containers.h"
#include "content/kit/Inputs.h"

namespace Zelmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControlsTest : public CanvasTest {
protected:
    std::vector<std::string> heard;
};

// Writes into the test's own list, so its pointer events and the button's onClick can be compared
// in one sequence.
class PressSpy : public Component, public IPointerHandler {
public:
    explicit PressSpy(std::vector<std::string>* heard) : heard(heard) {}

    void OnPointerDown(const PointerEvent& /*event*/) override { heard->emplace_back("down"); }
    void OnPointerUp(const PointerEvent& /*event*/) override { heard->emplace_back("up"); }
    void OnPointerClick(const PointerEvent& /*event*/) override { heard->emplace_back("click"); }

private:
    std::vector<std::string>* heard;
};

TEST_F(ControlsTest, EveryHandlerHearsAPressButOnlyAReleaseOnTheObjectClicks) {
    const auto button = AddButton(root, "Button");
    button->onClick.Add([this] { heard.emplace_back("button"); });
    button->Owner().AddComponent<PressSpy>(&heard);

    // The button spans -100 to 100, so this drag stays on it and clicks, while the next one ends
    // at 300 and only releases.
    Drag({-80, 0}, {80, 0}, 4);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up", "button", "click"));
    Drag({0, 0}, {300, 0}, 4);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up"));

    Input::Get().QueueDown(0, OnScreen({0, 0}));
    RunFrames(1);
    // Losing focus ends the press with an up but no click.
    engine->SetFocus(false);
    RunFrames(1);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up"));

    // The listener destroys the button in the middle of the click. The spy was added after the
    // button and would hear the click next, but must not be called any more.
    button->onClick.Add([button] { DestroyImmediate(button->Owner()); });
    Tap({0, 0});
    EXPECT_THAT(heard, ElementsAre("down", "up", "button"));
}

TEST_F(ControlsTest, ADragFromAButtonScrollsTheListWhichCoastsAndSpringsBack) {
    const Kit::ScrollList list = Kit::AddScrollList(root, "List", Anchor().Sized(600), 0);
    for (int row = 0; row < 20; ++row)
        AddButton(list.content, "Row")->onClick.Add([this] { heard.emplace_back("row"); });
    const auto scrolled = [&] { return list.view->content->AnchoredPosition().y; };

    Drag({0, -200}, {0, 200}, 20);
    EXPECT_THAT(heard, IsEmpty());
    const float speed = list.view->Velocity().y;
    // The finger covers 400 units in 20 frames, 20 a frame, which at 60 frames a second is 1200
    // units a second.
    EXPECT_NEAR(speed, 1200, 60);
    RunSeconds(1);
    // A second of coasting leaves 0.135 of the speed. On top of the 400 units dragged, the list
    // coasts about 520 more, hence more than 800 in all.
    EXPECT_NEAR(list.view->Velocity().y, speed * 0.135F, 1);
    EXPECT_GT(scrolled(), 800);

    // Position 1 is the top, where the offset is 0. Pulling 400 further down meets resistance, so
    // the list gives way by less than 300 and then springs back.
    list.view->SetVerticalNormalizedPosition(1);
    Drag({0, 200}, {0, -200}, 20);
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    RunSeconds(1.5F);
    EXPECT_NEAR(scrolled(), 0, 0.1);

    list.view->SetVerticalNormalizedPosition(0);
    // Twenty rows of 200 make 4000 units, of which 600 are in view, so the bottom lies at an
    // offset of 3400.
    EXPECT_NEAR(scrolled(), 20 * 200 - 600, 0.1);
    Tap({0, 0});
    EXPECT_THAT(heard, ElementsAre("row"));
}

TEST_F(ControlsTest, InAGroupTheOldToggleGoesOffBeforeTheNewOneGoesOn) {
    const auto group = root->AddComponent<ToggleGroup>();
    const auto add = [&](const std::string& name, float y) {
        auto toggle = Kit::AddToggle(root, name, Anchor::Center(0, y));
        toggle->SetGroup(group);
        toggle->onValueChanged.Add([this, name](bool isOn) { heard.push_back(name + (isOn ? " on" : " off")); });
        return toggle;
    };
    const auto a = add("a", 200);
    const auto b = add("b", -200);

    a->SetIsOn(true);
    // Setting the same value again is silent, hence a single "a on" below.
    a->SetIsOn(true);
    a->Owner().SetActive(false);
    Tap({0, -200});
    // Without allowSwitchOff the group keeps its last toggle on, so a second tap on b changes
    // nothing and is not reported.
    Tap({0, -200});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("a on", "a off", "b on"));
    EXPECT_TRUE(b->IsOn());

    group->allowSwitchOff = true;
    Tap({0, -200});
    EXPECT_THAT(heard, ElementsAre("b off"));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndNotifiesOnlyOfChanges) {
    const auto slider = Kit::AddSlider(root, "Slider", {});
    std::vector<float> values;
    slider->onValueChanged.Add([&](float value) { values.push_back(value); });
    // The slider starts at 0, so 0 is no change. 7 is clamped to 1, the following 1 is no change,
    // and -1 is clamped to 0.
    for (const float value : {0.0F, 7.0F, 1.0F, -1.0F}) slider->SetValue(value);
    EXPECT_THAT(values, ElementsAre(1, 0));

    // Only the horizontal part of the drag counts: the handle ends at 150 and stays on its line
    // although the finger is 400 above.
    Drag({-100, 0}, {150, 400}, 5);
    EXPECT_THAT(CenterOf(slider->handleRect->Owner()), IsAt(150, 0));
}

TEST_F(ControlsTest, ATextFieldTakesKeysOnlyWhileItIsFocused) {
    const auto field = Kit::AddTextField(root, "Field", {});
    field->characterLimit = 3;
    field->onEndEdit.Add([this](const std::string& text) { heard.push_back(text); });
    // Queued ahead of the press that gives the field its focus, so it is dropped.
    Input::Get().QueueText("x");
    Tap({0, 0});
    // The limit counts characters, not bytes: "aé한" fits and z is refused. Backspace then removes
    // the whole three-byte 한, leaving "aé".
    Input::Get().QueueText("aé한z");
    Input::Get().QueueKey(Key::Backspace);
    Tap({0, 500});
    Input::Get().QueueText("y");
    RunFrames(1);

    EXPECT_THAT(heard, ElementsAre("aé"));
    EXPECT_EQ(field->label->GetText(), "aé");
}

}  // namespace

}  // namespace Zelmor
