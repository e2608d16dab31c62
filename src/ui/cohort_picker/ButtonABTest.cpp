/*
 * Lets a tester pick a test group by tapping a button, then restarts the game with it. Taps are
 * counted until the chooser opens; the next accepted click confirms the group shown by the
 * validate button. Confirming stores the choice, updates the cohort, clears the chooser, and
 * finally tears down the scene objects and loads the services scene. Starting a game resets the
 * count and closes the chooser.
 */
#include "ui/cohort_picker/ButtonABTest.h"

#include <algorithm>
#include <array>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/storage/StoredSettings.h"
#include "framework/ab_tests/ABTestHandler.h"
#include "framework/flow/TXSceneManager.h"
#include "framework/utilities/SUtil.h"

namespace Zelmor {
namespace {

constexpr int kTapsToOpen = 11;
/// Keeps a twelfth hasty tap from confirming.
constexpr float kPauseAfterOpening = 1;

/// Parts of names: "UPDATE MANAGER" is in those of all three frame dispatchers, "Publisher" in those of its screens.
constexpr auto kSparedNames = std::to_array<std::string_view>(
    {"ABTEST HANDLER", "INIT SINGLETON SO", "UPDATE MANAGER", "NicknameManager", "aaaaa", "Publisher"});

// Both conditions must hold: a root with a spared name is still destroyed if it is not persistent.
bool SurvivesRestart(const SceneObject& root) {
    const auto isInName = [&root](std::string_view part) { return root.name.find(part) != std::string::npos; };
    return root.IsPersistent() && std::ranges::any_of(kSparedNames, isInName);
}

}  // namespace

void ButtonValidateABTest::InitTextWithCurrentABTest() {
    shownTest = ABTestHandler::GetPlayerTestGroup();
    text->SetText(shownTest);
}

// The index moves on after each use, so the next call asks for the following test. With no running
// tests, the label changes but the last shown test is kept.
void ButtonValidateABTest::UpdateText() {
    const TXABTests::TestList& tests = TXABTests::instance->GetRunningAbTest();
    if (tests.empty()) return text->SetText(kNothingToChoose);
    shownTest = SUtil::Get(tests, indexAbTest++)->name;
    text->SetText(shownTest);
}

// The loading page is created last, because the loop would have destroyed it along with the other
// roots.
void ButtonABTest::DestroyEverythingAndReload() {
    for (const Ref<SceneObject>& root : World::Roots()) {
        if (!root || SurvivesRestart(*root)) continue;
        root->SetActive(false);
        Destroy(root);
    }
    Tween::KillAll();  // the hub's own load of the services scene among them
    Time::SetScale(0);
    TXSceneManager::LoadScene(BuildScene::kServices);
    if (const auto page = Resources::Load<SceneObject>(kLoadingPage)) Instantiate(page);
}

// Ten taps only count, and the eleventh opens the chooser. Once it is open, clicks go to Confirm
// and are no longer counted.
void ButtonABTest::OnClicked() {
    if (isChoosing) return Confirm();
    if (++countTap >= kTapsToOpen) OpenChooser();
    Log::Info("count Tap = {}", countTap);
}

void ButtonABTest::OnGameStarted(bool isStarted) {
    if (isStarted) Reset();
}

void ButtonABTest::Reset() {
    countTap = 0;
    isChoosing = false;
    buttonValidateABTest->indexAbTest = 0;
    SUtil::DisableCG(buttonValidateABTest->canvasGroup);
    // Cancels the delayed call from OpenChooser, which is owned by this canvas group.
    Tween::Kill(canvasGroup);
    SUtil::EnableCG(canvasGroup, 0);
}

void ButtonABTest::EnableButtonValidate() const {
    text->SetText("VALIDATE");
    SUtil::EnableCG(canvasGroup);
    SUtil::EnableCG(buttonValidateABTest->canvasGroup);
    buttonValidateABTest->InitTextWithCurrentABTest();
}

void ButtonABTest::OpenChooser() {
    isChoosing = true;
    EnableButtonValidate();
    // Has to follow EnableButtonValidate, which enables this same group.
    canvasGroup->interactable = false;  // it still blocks, or that tap would start the race
    Tween::DelayedCall(kPauseAfterOpening, [group = canvasGroup] { group->interactable = true; })
        .OwnedBy(canvasGroup)
        .Unscaled();
}

void ButtonABTest::Confirm() {
    // The choice is read before Reset, which sets the validate button's index back to 0, and is
    // stored before the cohort is updated.
    StoredSettings::SetString(ABTestHandler::PlayerPrefAbTestGroup, buttonValidateABTest->testGroup());
    StoredSettings::Save();
    ABTestHandler::instance->UpdateCohort();
    Reset();
    // Raised before the teardown, while the listeners still exist.
    onClickedButtonAbTestEvent->Raise();
    DestroyEverythingAndReload();
}

}  // namespace Zelmor
