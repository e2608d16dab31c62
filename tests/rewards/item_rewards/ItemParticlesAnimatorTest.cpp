/*
 * Builds an animator around a bare picture template and checks the order in which its bursts
 * report. Each event appends a letter to the string kept for its burst, lower case for one picture
 * and upper case for the whole burst, so a burst of three reads aaaAgggG. Tests start bursts, step
 * the time with RunSeconds and compare the strings.
 */
#include "engine/canvas/Image.h"
#include "engine/scene/Resources.h"
#include "items/currencies/Currency.h"
#include "rewards/item_rewards/ItemParticlesAnimator.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

class ItemParticlesAnimatorTest : public EngineTest {
protected:
    static constexpr Vector3 kTarget{500, 900, 0};

    ItemParticlesAnimatorTest() {
        const auto picture = SceneObject::CreateTemplate("Picture");
        animator->itemToAnimateTemplate = picture->AddComponent<ItemParticlesAnimation>();
        animator->itemToAnimateTemplate->image = picture->AddComponent<Image>();
        animator->parentSceneObjects = animator->Owner();
        // Short delays let a burst finish within the one second that the tests run.
        data->delayAppearing = data->delayGrouping = 0.2F;

        const auto record = [this](char mark) {
            return
                [this, mark](const ItemParticlesAnimation& picture) { heard[picture.itemAnimationData->guid] += mark; };
        };
        animator->ItemAppearing.Add(record('a'));
        animator->OnAppearingCompleted.Add(record('A'));
        animator->ItemGrouped.Add(record('g'));
        animator->OnGroupedCompleted.Add(record('G'));
    }

    std::string Burst(int quantity) {
        return animator->NewGenericRewardAnimation(*coin, data, quantity, kZero, kTarget);
    }

    Ref<ItemParticlesAnimator> animator = Spawn<ItemParticlesAnimator>();
    Ref<ItemAnimationData> data = Resources::Create<ItemAnimationData>("Burst");
    Ref<Currency> coin = Resources::Create<Currency>("Coin");
    // Keyed by the id that Burst returns. Reading a missing id with the subscript adds an empty
    // entry.
    std::map<std::string, std::string> heard;
};

TEST_F(ItemParticlesAnimatorTest, OverlappingBurstsEachReportInOrderAndShareTheirPictures) {
    // An empty burst must also stay silent: the exact match on three entries below leaves no room
    // for a fourth.
    EXPECT_EQ(Burst(0), ItemParticlesAnimator::kNoBurst);
    const std::string first = Burst(3);
    RunSeconds(0.1F);
    const std::string second = Burst(1);
    RunSeconds(1);
    const std::string third = Burst(4);
    RunSeconds(1);

    EXPECT_THAT(heard, testing::UnorderedElementsAre(std::pair(first, "aaaAgggG"), std::pair(second, "aAgG"),
                                                     std::pair(third, "aaaaAggggG")));
    // The first two bursts overlap and need 3 + 1 pictures; the third needs 4 and reuses them, so
    // 8 flights get by with 4 children.
    ASSERT_EQ(animator->Owner().ChildCount(), 4);
    EXPECT_THAT(animator->Owner().Child(0)->Position(), IsNear(kTarget));
}

TEST_F(ItemParticlesAnimatorTest, ADelayedBurstFliesOnlyOnceEachPictureHasPoppedOut) {
    const std::string burst = animator->NewGenericRewardAnimation(*coin, data, 3, kZero, kTarget, 0.5F);
    // This is 0.1 seconds past the delay, too early for the pictures' own appearing time to be
    // over.
    RunSeconds(0.6F);
    EXPECT_EQ(heard[burst], "") << "still popping out";
    RunSeconds(0.2F);
    EXPECT_EQ(heard[burst], "aaaA");
    RunSeconds(0.3F);
    EXPECT_EQ(heard[burst], "aaaAgggG");
}

TEST_F(ItemParticlesAnimatorTest, ClearingEndsABurstSilently) {
    Burst(3);
    RunSeconds(0.1F);
    // Clear comes before the first picture has reported, so no letter may arrive later.
    animator->Clear();
    RunSeconds(1);

    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_EQ(animator->Owner().ChildCount(), 0);
}

}  // namespace
}  // namespace Zelmor
