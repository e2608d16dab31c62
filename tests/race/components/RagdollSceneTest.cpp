/*
 * Runs the ragdoll scene through its buttons, counting the coins left in the world as the runner
 * moves, and checks how its joints balance the masses of the bodies they tie.
 */
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "race/hazards/Coin.h"
#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

using RagdollSceneTest = JourneyTest;

int TokensLeft() {
    return Count(World::FindAll<Coin>());
}

TEST_F(RagdollSceneTest, TheRunnerTakesEveryTokenOnItsLapAndNoneWhileItStands) {
    Launch("--scene ragdoll");
    const int tokens = TokensLeft();
    ASSERT_GT(tokens, 0);
    Do("tap Dance; wait 2");
    EXPECT_EQ(TokensLeft(), tokens);
    Do("tap Sprint; wait 1");
    EXPECT_GT(TokensLeft(), 0);
    EXPECT_LT(TokensLeft(), tokens);
    Do("wait 2");
    EXPECT_EQ(TokensLeft(), 0);
}

TEST_F(RagdollSceneTest, EachJointWeighsItsTwoBodiesAlike) {
    Launch("--scene ragdoll");
    Do("wait 0.1");
    for (const auto& joint : World::FindAll<Joint>()) {
        const float mass = joint->Owner().GetComponent<Rigidbody>()->Mass();
        // An owner of mass 2 tied to a body of mass 6 needs a scale of 3, as 2 * 3 = 6.
        EXPECT_FLOAT_EQ(mass * joint->massScale, joint->connectedBody->Mass()) << joint->Owner().name;
        EXPECT_EQ(joint->connectedMassScale, 1);
    }
}

}  // namespace
}  // namespace Zelmor
