/*
 * Taps through the booster scene to check that objects are hidden, removed and kept in time, and
 * that effects are cleared.
 */
#include "engine/scene/World.h"
#include "race/effects/TimedFXPoolObject.h"
#include "support/JourneyTest.h"
#include "tools/testapp/BoosterButton.h"

namespace Zelmor {
namespace {

using BoosterButtonTest = JourneyTest;

TEST_F(BoosterButtonTest, ShowingItAgainCallsOffItsRemoval) {
    Launch("--scene booster");
    const auto booster = World::FindFirst<BoosterButton>();
    Do("tap Shrink away; wait 0.3");
    EXPECT_FALSE(booster->objectToHide->IsActiveSelf());
    // Show comes straight after Remove, and the button must still be there a second later to take
    // the tap.
    Do("tap Show; wait 0.3; tap Remove; tap Show; wait 1; tap Booster");
    Do("tap Remove; wait 0.3");
    EXPECT_FALSE(booster);
}

TEST_F(BoosterButtonTest, ClearsItsEffectsIfTheyHaveAPool) {
    Launch("--scene booster");
    // The first clearing comes before any effect has been played.
    Do("tap Clear sparks; tap Booster; wait 0.3; tap Booster");
    EXPECT_EQ(World::FindAll<TimedFXPoolObject>().size(), 2);
    Do("tap Clear sparks");
    EXPECT_FALSE(World::FindFirst<TimedFXPoolObject>());
}

}  // namespace
}  // namespace Zelmor
