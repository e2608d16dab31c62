/*
 * Follows the fever gauge from a feed through filling, fever and draining back to hidden. Feeds
 * come from the scene's buttons or straight from the gauge's method, scripted waits move it
 * between states, and a listener counts the fevers it announces.
 */
#include "content/Listen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "support/JourneyTest.h"
#include "ui/fever/UIPanelFever.h"

namespace Zelmor {
namespace {

using testing::Contains;
using testing::Not;

/// The gauge of the widgets scene, whose status line tells when a fever starts and ends.
class FeverGaugeTest : public JourneyTest {
protected:
    void SetUp() override {
        Launch("--scene widgets");
        FindGauge();
    }

    // Run it again whenever the gauge has been replaced, as the listener belongs to one gauge.
    // Twice on the same gauge would count each fever double.
    void FindGauge() {
        Do("wait 0.1");
        gauge = World::FindFirst<UIPanelFever>();
        Listen(gauge->Owner(), gauge->onFeverTriggered).Add([count = fevers] { ++*count; });
    }
    void Feed(int times) const {
        for (int feed = 0; feed < times; ++feed) gauge->Add1Fever();
    }
    // The canvas, the object and the alpha can each hide the gauge, so all three are asked.
    bool IsSeen() const {
        const UIPanelContainer& container = *gauge->container;
        return container.canvas->IsEnabled() && container.gameObject->IsActiveInHierarchy() &&
               container.canvasGroup->alpha > 0;
    }

    Ref<UIPanelFever> gauge;
    std::shared_ptr<int> fevers = std::make_shared<int>(0);
};

TEST_F(FeverGaugeTest, OneFeedShowsTheGaugeWhichEasesWaitsDrainsAndHides) {
    Do("tap Feed; wait 0.1");
    EXPECT_EQ(gauge->STATE(), FEVER_STATE::INCREMENT);
    // The amount jumps to a quarter at once; the image only eases towards it.
    EXPECT_FLOAT_EQ(gauge->CurrentAmount(), 0.25F);
    EXPECT_TRUE(IsSeen()) << "hiding switched its canvas off too";

    Do("wait 1.6");
    EXPECT_NEAR(gauge->imageFill->FillAmount(), 0.25F, 0.01F) << "it eases to the amount in finite time";
    Do("wait 0.5");
    EXPECT_EQ(gauge->STATE(), FEVER_STATE::DECREMENT);
    EXPECT_LT(gauge->imageFill->FillAmount(), 0.25F);
    Do("wait 3");
    EXPECT_EQ(gauge->STATE(), FEVER_STATE::IDLE);
    EXPECT_FALSE(IsSeen());
    EXPECT_EQ(*fevers, 0);
    gauge->OnLevelCompleted(1, true, 0);  // sets it up again, without the button that has removed itself
}

TEST_F(FeverGaugeTest, FourFeedsStartAFeverThatIgnoresFeedsAndEndsEmpty) {
    // Four quarters make a full gauge, without any time passing between them.
    Feed(4);
    EXPECT_FLOAT_EQ(gauge->CurrentAmount(), 1);
    Do("wait 2.6");
    EXPECT_EQ(*fevers, 1);
    EXPECT_THAT(Texts(), Contains("FEVER START"));
    // The amount is back at 0 during the fever, and this feed must leave it there.
    Feed(1);
    EXPECT_TRUE(gauge->IsInFever());
    EXPECT_FLOAT_EQ(gauge->CurrentAmount(), 0);

    Do("wait 3.5");
    EXPECT_THAT(Texts(), Contains("FEVER END"));
    EXPECT_FALSE(gauge->IsInFever());
    EXPECT_FLOAT_EQ(gauge->imageFill->FillAmount(), 0);
    EXPECT_EQ(gauge->container->canvasGroup->alpha, 0);
    Feed(1);
    EXPECT_EQ(gauge->STATE(), FEVER_STATE::INCREMENT) << "a new feed starts it again";
}

TEST_F(FeverGaugeTest, WithATapToStartOnlyTheButtonStartsTheFeverAndOnlyOnce) {
    Do("tap TapForFever");
    FindGauge();
    Feed(4);
    // Longer than the 2.6 seconds after which the fever was announced without a tap. The gauge
    // already reports being in fever, but the event waits for the button.
    Do("wait 4");
    EXPECT_EQ(*fevers, 0);
    EXPECT_TRUE(gauge->IsInFever());
    Do("tap Fever; wait 0.1");
    EXPECT_EQ(*fevers, 1);
    // The button goes with its first press, so it cannot start a second fever.
    EXPECT_THAT(Buttons(), Not(Contains("Fever")));
    Do("wait 3.5");
    EXPECT_THAT(Texts(), Contains("FEVER END"));
}

}  // namespace
}  // namespace Zelmor
