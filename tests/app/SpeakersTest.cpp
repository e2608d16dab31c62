/*
 * Checks that a voice number outlives its sound harmlessly and that playing works without a
 * device.
 */
#include <gmock/gmock.h>

#include "app/Speakers.h"
#include "engine/audio/AudioClip.h"
#include "support/ExpectedLog.h"

namespace Zelmor {
namespace {

constexpr int kEveryChannel = -1;

AudioClip LongHum() {
    // Twenty seconds of sound cannot run out before a test looks at the channels.
    return {"hum", std::vector<float>(AudioClip::kSampleRate * 20, 0.5F)};
}

TEST(SpeakersTest, AStaleVoiceDoesNotStopTheSoundThatTookItsChannel) {
    Speakers speakers;
    const int first = speakers.Play(LongHum(), 1);
    speakers.Stop(first);
    EXPECT_EQ(Mix_Playing(kEveryChannel), 0);
    speakers.Play(LongHum(), 1);
    speakers.Stop(first);
    EXPECT_EQ(Mix_Playing(kEveryChannel), 1);
}

TEST(SpeakersTest, NoDeviceOnlyMeansSilence) {
    const ExpectedLog notice("no sound device");
    // The override priority beats an environment variable; the reset below keeps later tests on
    // their usual driver.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none-such", SDL_HINT_OVERRIDE);
    Speakers speakers;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    EXPECT_EQ(speakers.Play(LongHum(), 1), Hardware::kNoVoice);
}

}  // namespace
}  // namespace Zelmor
