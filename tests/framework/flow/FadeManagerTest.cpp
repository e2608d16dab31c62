/*
 * Checks the full-screen cover used between pictures. A fade in brings the cover up and leaves it
 * there, blocking touches; a fade out takes it away; a flash starts half opaque and lets touches
 * through. The cover is already up when the manager is created, so each test starts from there.
 */
#include "content/framework/BootObjects.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "framework/flow/FadeManager.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

class FadeManagerTest : public EngineTest {
protected:
    FadeManagerTest() {
        World::Author([] { AddFadeManager({}); });
    }

    static CanvasGroup& Cover() { return *FadeManager::instance->canvasHidder; }
    static bool IsShown() { return Cover().Owner().IsActiveSelf(); }
    static Action Counting(int& calls) {
        // Keeps a reference, so the counter has to outlive the fade that will raise it.
        return [&calls] { ++calls; };
    }
};

TEST_F(FadeManagerTest, TheFirstPictureIsCoveredAndEveryFadeAfterIsBlack) {
    EXPECT_TRUE(IsShown() && Cover().alpha == 1 && Cover().blocksRaycasts);
    EXPECT_NE(FadeManager::instance->canvasImageHidder->color, kBlack);
    FadeManager::DOFadeIn();
    EXPECT_EQ(FadeManager::instance->canvasImageHidder->color, kBlack);
}

TEST_F(FadeManagerTest, FadesRunInRealTimeAndOnlyTheFadeInLeavesACover) {
    Time::SetScale(0);
    int fadedIn = 0;
    FadeManager::DOFadeIn(Counting(fadedIn));
    RunSeconds(0.1F);
    // The cover stood at alpha 1 before, so a value near 0.5 shows that the fade in begins from
    // clear again.
    EXPECT_NEAR(Cover().alpha, 0.5F, 0.1F);
    EXPECT_TRUE(Cover().blocksRaycasts) << "Touches are kept from what is being left";
    RunSeconds(0.15F);
    EXPECT_EQ(fadedIn, 1);
    EXPECT_TRUE(IsShown() && Cover().alpha == 1 && Cover().blocksRaycasts);

    int fadedOut = 0;
    FadeManager::DOFadeOut(Counting(fadedOut));
    RunSeconds(0.35F);
    EXPECT_EQ(fadedOut, 1);
    EXPECT_FALSE(IsShown());
}

TEST_F(FadeManagerTest, WithoutADurationTheCallbackRunsAtOnceAndNothingIsCovered) {
    FadeManager::instance->durationIn->value = 0;
    int calls = 0;
    FadeManager::DOFadeIn(Counting(calls));
    EXPECT_EQ(calls, 1);
    // Even the cover that was up from the start is switched off.
    EXPECT_FALSE(IsShown());
}

TEST_F(FadeManagerTest, AFlashReplacesAFadeOutAndLetsTouchesThrough) {
    int fadedOut = 0;
    FadeManager::DOFadeOut(Counting(fadedOut));
    RunSeconds(0.1F);
    int flashed = 0;
    FadeManager::DOFlash(Counting(flashed));
    EXPECT_EQ(Cover().alpha, 0.5F);
    EXPECT_FALSE(Cover().blocksRaycasts || Cover().interactable);
    RunSeconds(0.5F);
    EXPECT_EQ(flashed, 1);
    // 0.6 s have passed since the fade out began, more than the 0.35 s it is given above, so its
    // callback was dropped and is not merely late.
    EXPECT_EQ(fadedOut, 0);
    EXPECT_TRUE(IsShown() && Cover().alpha == 0 && !Cover().blocksRaycasts);
}

}  // namespace
}  // namespace Zelmor
