/*
 * Builds a switch row for each developer flag and running A/B test, and from then on lets the
 * switches write the flags. The manager gathers the flags once and hands each to a fresh row
 * through Init; until then the row's frame step does nothing. A tap flips the toggle alone, and
 * the next frame step copies its state to the flag and to the label's colour.
 */
#include "tools/testapp/ButtonSOCreativeTestApp.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/Resources.h"
#include "framework/ab_tests/TXABTests.h"

namespace Zelmor {

void ButtonSOCreativeTestApp::Init(const Ref<GlobalBool>& flag) {
    globalBool = flag;
    if (toggle) {
        toggle->SetIsOnWithoutNotify(flag->value);
        toggle->Owner().name = flag->name;  // so that the switch is found by its flag
    }
    if (text) text->SetText(flag->name);
    // The buttons already there are hooked before the label gets its own below. The other way
    // round, a label inside this row would be hooked twice, and one tap would flip the toggle and
    // flip it back.
    for (const Ref<Button>& button : Owner().GetComponentsInChildren<Button>()) {
        button->onClick.Add(this, &ButtonSOCreativeTestApp::OnClicked);
    }
    if (!text) return;
    text->raycastTarget = true;  // a label takes no touch of its own
    text->Owner().AddComponent<Button>()->onClick.Add(this, &ButtonSOCreativeTestApp::OnClicked);
}

void ButtonSOCreativeTestApp::FrameStep() {
    if (!globalBool || !toggle) return;
    globalBool->value = toggle->IsOn();
    if (text) text->color = toggle->IsOn() ? kOnColor : kOffColor;
}

void ButtonSOCreativeTestApp::OnClicked() const {
    if (toggle) toggle->SetIsOn(!toggle->IsOn());
}

void ButtonSOCreativeTestAppManager::OnCreated() {
    _globalBools = Resources::LoadAll<GlobalBool>(kFlagFolder);
    if (const Ref<TXABTests>& registry = TXABTests::instance) {
        for (const Ref<GlobalBool>& test : registry->RunningABTests) {
            if (test) _globalBools.push_back(test);
        }
    }
    for (const Ref<GlobalBool>& flag : _globalBools) {
        Instantiate(buttonSoTemplate, {.parent = container})->Init(flag);
    }
    isOpen = false;
    if (container) container->SetActive(false);
}

void ButtonSOCreativeTestAppManager::OnClicked() {
    isOpen = !isOpen;
    if (container) container->SetActive(isOpen);
}

}  // namespace Zelmor
