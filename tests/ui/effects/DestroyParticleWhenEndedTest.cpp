/*
 * Counts the frames a short burst of particles lives and checks that its object is destroyed soon
 * after, but not before a minimum of 8 frames.
 */
#include "engine/render/ParticleSystem.h"
#include "support/EngineTest.h"
#include "ui/effects/BackgroundEffects.h"

namespace Zelmor {
namespace {

using DestroyParticleWhenEndedTest = EngineTest;

TEST_F(DestroyParticleWhenEndedTest, AnEffectGoesSoonAfterItsLastParticleButNeverAtOnce) {
    for (const float lifetime : {0.01F, 0.5F}) {
        SCOPED_TRACE(lifetime);
        const auto object = SceneObject::Create("Burst");
        const auto burst = object->AddComponent<ParticleSystem>();
        burst->duration = 0.01F;
        burst->bursts = {{0, 5}};
        burst->lifetime = {lifetime};
        object->AddComponent<DestroyParticleWhenEnded>();

        int frames = 0;
        // The limit of 120 ends the loop if the object is never destroyed.
        for (; object && frames < 120; ++frames) RunFrames(1);
        const int framesAlive = static_cast<int>(std::ceil(lifetime * 60));
        // Half a second is 30 frames, so 30 to 36 pass; 0.01 seconds falls under the minimum and
        // gives 8 to 14.
        EXPECT_GE(frames, std::max(8, framesAlive));
        EXPECT_LE(frames, std::max(8, framesAlive) + 6);
    }
}

}  // namespace
}  // namespace Zelmor
