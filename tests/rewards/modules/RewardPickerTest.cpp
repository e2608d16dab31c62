/*
 * Checks the weighted draw of rewards on its own, without a scene. MakePicker fills the shared
 * record with a best reward and a list of others, and DrawWithoutRepeats sets up the candidates
 * anew before every pick, as a picker must leave out by itself what it has already given.
 */
#include <map>

#include "engine/scene/Resources.h"
#include "rewards/modules/RewardPicker.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class RewardPickerTest : public EngineTest {
protected:
    static constexpr int kBest = 1;

    RewardPicker MakePicker(std::vector<int> ids, std::vector<float> weights, float bestWeight = 10) {
        data->Initialize({0, kBest, bestWeight, std::move(ids), std::move(weights)});
        return RewardPicker(data);
    }

    static std::vector<int> DrawWithoutRepeats(RewardPicker& picker, int count,
                                               const std::vector<int>& exclusions = {}) {
        std::vector<int> drawn;
        while (Count(drawn) < count) {
            picker.SetupCandidates(exclusions);
            drawn.push_back(picker.PickOne(true));
        }
        return drawn;
    }

    Ref<RewardPickerData> data = Resources::Create<RewardPickerData>("Picker");
};

TEST_F(RewardPickerTest, DrawsByWeightLessOneForTheLastCandidate) {
    RewardPicker picker = MakePicker({2, 3}, {30, 1});
    std::map<int, int> wins;
    for (const int id : picker.Pick(4000, false)) ++wins[id];

    // The last weight of 1 drops to 0, which leaves 10 for the best and 30 for reward 2. The best
    // therefore wins 10 of 40, about 1000 of 4000 draws, and reward 3 none.
    EXPECT_NEAR(wins[kBest], 1000, 100);
    EXPECT_EQ(wins[kBest] + wins[2], 4000);
}

TEST_F(RewardPickerTest, ALoneCandidateWinsHoweverLightItIs) {
    // A weight of 0.25 less one is negative, yet the draw must still find its only candidate.
    EXPECT_THAT(MakePicker({}, {}, 0.25F).Pick(50, false), testing::Each(kBest));
}

TEST_F(RewardPickerTest, DrawsEachListingOnceUntilItIsReset) {
    RewardPicker picker = MakePicker({2, 2, 3}, {10, 10, 10});
    // Reward 2 is listed twice and can be drawn twice. Four listings are used up after four draws,
    // so the fifth gives kNoReward.
    EXPECT_THAT(DrawWithoutRepeats(picker, 5), UnorderedElementsAre(kBest, 2, 2, 3, kNoReward));

    picker.ResetPickedCandidates();
    picker.ForbidBestPrice = true;
    // With the best forbidden and both listings of 2 excluded, only 3 is left for the first draw.
    EXPECT_THAT(DrawWithoutRepeats(picker, 2, {2}), ElementsAre(3, kNoReward));
}

TEST_F(RewardPickerTest, ALopsidedRecordChangesOnlyTheBestReward) {
    MakePicker({2}, {10});
    // Three ids against two weights do not pair up, so the earlier list with reward 2 stays and
    // only the best changes from 1 to 7.
    data->Initialize({0, 7, 10, {4, 5, 6}, {10, 10}});

    RewardPicker picker(data);
    EXPECT_THAT(DrawWithoutRepeats(picker, 2), UnorderedElementsAre(7, 2));
}

}  // namespace
}  // namespace Zelmor
