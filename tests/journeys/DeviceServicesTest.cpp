/*
 * Checks how sound, vibration, frame rate, resolution and saves behave across launches. Each test
 * launches the game more than once and compares what a later run shows with what an earlier one
 * left behind or measured.
 */
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/StoredSettings.h"
#include "framework/feedback/HapticHelper.h"
#include "framework/feedback/SoundManager.h"
#include "support/Files.h"
#include "support/JourneyTest.h"

namespace Zelmor {
namespace {

class DeviceServicesTest : public JourneyTest {
protected:
    int SoundsOfTwoCoins() {
        // This read drops the sounds made so far, so the next one counts the two coins alone.
        Events("sound");
        SoundManager::PlayFX(Sounds::kCoin);
        SoundManager::PlayFX(Sounds::kCoin);
        return Count(Events("sound"));
    }

    /// Races for a while on a display that shows one picture in three frames.
    void RaceOnSlowDisplay() {
        Do("until ready; wait 1; tap 0.5 0.5; until racing");
        // The limit is in game seconds: at a step of 1/60 it takes about 180 frames, of which 120
        // are noted as unseen. The step is read on each pass, so the loop follows a change to it.
        for (int frame = 0; Time::FixedStep() * static_cast<float>(frame) < 3; ++frame) {
            if (frame % 3 != 0) Device::Get().NoteUnseenFrame();
            driver->Frame();
        }
    }

    float ResolutionOfNextLevel() {
        Scenes::Load(Scenes::ActiveIndex());
        Do("wait 0.2");
        return RenderSettings::Get().resolutionScale;
    }
};

TEST_F(DeviceServicesTest, SoundStartsOffAndItsSwitchOutlivesAQuitDuringBoot) {
    Launch();
    Do("until ready");
    EXPECT_EQ(SoundsOfTwoCoins(), 0);
    SoundManager::instance->OnClicked();
    EXPECT_EQ(StoredSettings::GetInt("ButtonSound"), 1);

    Launch();
    // The run is cut off as soon as the sound manager exists, without waiting for ready.
    ASSERT_TRUE(driver->WaitUntil([] { return static_cast<bool>(World::FindFirst<SoundManager>()); }, 10));
    Launch();
    Do("until ready");
    EXPECT_EQ(SoundsOfTwoCoins(), 2);

    // The stored switch is still on, so the silence comes from the flag.
    Launch("--flag USE_SOUNDS=0");
    Do("until ready");
    EXPECT_EQ(SoundsOfTwoCoins(), 0);
}

TEST_F(DeviceServicesTest, OnlyAnOldDeviceIsSparedFramesVibrationAndPixels) {
    Launch("--system-level 26");
    // Vibration is turned on first, so that the older device has something to take away.
    Do("until ready; tap Settings; wait 0.5; tap Vibration; wait 0.5; tap 0.5 0.5");
    ASSERT_TRUE(*HapticHelper::vibrationEnabled);
    RaceOnSlowDisplay();
    const float usualResolution = RenderSettings::Get().resolutionScale;
    EXPECT_EQ(ResolutionOfNextLevel(), usualResolution);
    EXPECT_FLOAT_EQ(Time::FixedStep(), 1.0F / 60);
    EXPECT_TRUE(*HapticHelper::vibrationEnabled);

    Launch("--system-level 25");
    RaceOnSlowDisplay();
    EXPECT_NEAR(ResolutionOfNextLevel(), usualResolution * 0.92F, 0.002F) << "one step below what a new device draws";
    EXPECT_FLOAT_EQ(Time::FixedStep(), 1.0F / 30);
    EXPECT_FALSE(*HapticHelper::vibrationEnabled);
}

TEST_F(DeviceServicesTest, TheCoinsOfAWonLevelOutliveACrashOnceTheNextLevelHasLoaded) {
    Launch();
    Do("until ready; race tidy; advance");
    // Taken after the advance, so it already holds the next level and the coins of the win.
    const Json ready = State();
    ASSERT_GT(ready["coins"], 0);
    Do("kill");
    Launch();
    const Json relaunched = Do("until ready; state");
    EXPECT_EQ(relaunched["level"], ready["level"]);
    EXPECT_EQ(relaunched["coins"], ready["coins"]);
}

TEST_F(DeviceServicesTest, CoinsOutliveATruncatedSessionCount) {
    Launch("--coins 250");
    Do("until ready");
    Quit();
    const auto file = saveFolder.Path() / "TimeManager_SessionCount.marrowbysave";
    // The file keeps its name but ends after 30 bytes.
    Overwrite(file, BytesOf(file).substr(0, 30));
    Launch();
    EXPECT_EQ(Do("until ready; state")["coins"], 250);
}

}  // namespace
}  // namespace Zelmor
