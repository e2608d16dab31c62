/*
 * Checks how an old device trades resolution for frame rate. Race() feeds the scaler frames of
 * which some go unseen; about every two seconds the scaler judges the rate and may move
 * CurrentSize() a step. The render scale waits for OnGameManagerStarted(), and that call also
 * starts the two seconds afresh.
 */
#include "engine/device/Device.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Resources.h"
#include "framework/ab_tests/ABTestHandlerInterface.h"
#include "framework/device/DynamicResolution.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

class DynamicResolutionTest : public EngineTest {
protected:
    DynamicResolutionTest() {
        settings.screenSize = {1080, 2340};
        Restart();
        *ABTestHandlerInterface::isInit = true;
    }

    // `changesPerLevel` limits how many times the size may change between two level starts.
    Ref<DynamicResolution> SpawnScaler(bool isOld, int changesPerLevel) {
        return Spawn<DynamicResolution>([&](DynamicResolution& made) {
            made.isOldDevice = Resources::Create<GlobalBool>("isOldDevice", isOld);
            made.RESIZED = Resources::Create<GlobalBool>("RESIZED");
            made.InvokeRecursively.asset = Resources::Create<GlobalInt>("InvokeRecursively", changesPerLevel);
        });
    }

    /// Game frames at 60 a second during a race, of which the display shows one in `framesPerPicture`.
    void Race(float seconds, int framesPerPicture) {
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            // With framesPerPicture 3, two frames in three go unseen: 60 game frames a second show
            // 20 pictures.
            if (frame % framesPerPicture != 0) Device::Get().NoteUnseenFrame();
            RunFrames(1);
            scaler->ONUpdate(true);
        }
    }

    static float Scale() { return RenderSettings::Get().resolutionScale; }

    Ref<DynamicResolution> scaler;
};

TEST_F(DynamicResolutionTest, ANormalDeviceKeepsItsResolutionWhateverItsFrameRate) {
    scaler = SpawnScaler(false, DynamicResolution::kUnlimited);
    Race(5, 3);
    scaler->OnGameManagerStarted();
    Race(5, 3);
    EXPECT_EQ(Scale(), 1);
}

TEST_F(DynamicResolutionTest, AnOldDeviceStepsDownToItsFloorAtLevelStartsAndBackUpWhenItKeepsUp) {
    scaler = SpawnScaler(true, DynamicResolution::kUnlimited);
    RunFrames(6);
    Race(2.1F, 3);
    // Sizes are cut to whole pixels at each step: 1080 * 0.82 = 885.6 gives 885, and later 885 *
    // 0.92 = 814.2 gives 814.
    EXPECT_EQ(scaler->CurrentSize(), Size(885, 1918));
    EXPECT_EQ(Scale(), 1) << "A new size waits for the next level";
    scaler->OnGameManagerStarted();
    EXPECT_FLOAT_EQ(Scale(), 1918.0F / 2340);

    Race(2, 3);
    EXPECT_EQ(scaler->CurrentSize(), Size(814, 1764));
    Race(30, 3);
    // The floor is about 0.49 of the full size, 1080 * 0.49 = 529.2, and further slow seconds
    // leave it there.
    EXPECT_EQ(scaler->CurrentSize(), Size(529, 1146));

    Race(2, 1);
    EXPECT_EQ(scaler->CurrentSize(), Size(581, 1260));
    Race(30, 1);
    EXPECT_EQ(scaler->CurrentSize(), Size(1080, 2340));
}

TEST_F(DynamicResolutionTest, AWorldDrawnBelowTheScreensSizeIsLoweredFromThereAndNeverRaisedAboveIt) {
    RenderSettings::Get().resolutionScale = 0.8F;
    scaler = SpawnScaler(true, DynamicResolution::kUnlimited);
    RunFrames(6);
    Race(2.1F, 3);
    scaler->OnGameManagerStarted();
    // 0.8 of the screen is 864 x 1872, and 0.82 of that is 708 x 1535.
    EXPECT_EQ(scaler->CurrentSize(), Size(708, 1535));
    EXPECT_FLOAT_EQ(Scale(), 1535.0F / 2340);

    Race(30, 1);
    scaler->OnGameManagerStarted();
    EXPECT_FLOAT_EQ(Scale(), 0.8F);
}

TEST_F(DynamicResolutionTest, ALevelStartReplacesThePendingEvaluation) {
    scaler = SpawnScaler(true, DynamicResolution::kUnlimited);
    RunFrames(6);
    scaler->OnGameManagerStarted();
    // Were the evaluation pending from before the level start still alive, an extra step would
    // take the size below 814 x 1764.
    Race(4.1F, 3);
    EXPECT_EQ(scaler->CurrentSize(), Size(814, 1764)) << "two evaluations in four seconds";
}

TEST_F(DynamicResolutionTest, ABreakInTheRaceIsNotMeasuredAsASlowFrameRate) {
    scaler = SpawnScaler(true, 1);
    RunFrames(6);
    Race(1.9F, 1);
    RunFrames(600);  // paused: nothing is measured
    // Race time adds up to 2.1 s, enough for an evaluation. Counting the 10 s pause would give 126
    // frames in 12.1 s, about 10 a second, and lower the size.
    Race(0.2F, 1);
    EXPECT_EQ(scaler->CurrentSize(), Size(1080, 2340));
}

TEST_F(DynamicResolutionTest, OneChangeALevelWaitsForTheNextLevelToBeMeasuredAgain) {
    scaler = SpawnScaler(true, 1);
    RunFrames(6);
    Race(10, 3);
    EXPECT_EQ(scaler->CurrentSize(), Size(885, 1918));
    scaler->OnGameManagerStarted();
    Race(2.1F, 3);
    EXPECT_EQ(scaler->CurrentSize(), Size(814, 1764));
}

}  // namespace
}  // namespace Zelmor
