/*
 * Checks that a playing source ends on time without an audio device and that its voice stops on a
 * real one. PlayHalfASecond spawns the source, and Speaker stands in for the hardware, recording
 * which voices were stopped.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace Zelmor {
namespace {

using testing::ElementsAre;

struct Speaker : Hardware {
    int PlaySound(const AudioClip& /*clip*/, float /*volume*/) override { return 7; }
    void StopSound(int voice) override { stopped.push_back(voice); }

    std::vector<int> stopped;
};

class AudioSourceTest : public EngineTest {
protected:
    static Ref<AudioSource> PlayHalfASecond() {
        return Spawn<AudioSource>([](AudioSource& source) {
            // Half of kSampleRate samples last 0.5 s, so the clip still plays at 0.45 s and is
            // over at 0.55 s.
            source.clip = std::make_shared<AudioClip>("beep", std::vector<float>(AudioClip::kSampleRate / 2));
            source.playOnEnable = true;
        });
    }
};

TEST_F(AudioSourceTest, WithNoDeviceItPlaysForTheClipsLengthInRealTime) {
    Time::SetScale(0);
    const auto source = PlayHalfASecond();
    RunSeconds(0.45F);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.1F);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(Journaled(JournalKind::Sound), ElementsAre("beep"));
}

TEST_F(AudioSourceTest, DeactivationStopsItsVoice) {
    const auto speaker = std::make_shared<Speaker>();
    settings.hardware = speaker;
    // The speaker has to be in the settings before this restart.
    Restart();
    const auto source = PlayHalfASecond();
    source->Owner().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(speaker->stopped, ElementsAre(7));
}

TEST(AudioClipTest, LoudSamplesAreClippedInsteadOfWrapping) {
    const AudioClip clip("loud", std::array{1.5F, -3.0F, 0.0F});
    // Samples are clamped to the range from -1 to 1 and scaled by 32767, so -3 gives -32767, not
    // -32768.
    EXPECT_EQ(std::vector(clip.Samples().begin(), clip.Samples().end()), (std::vector<std::int16_t>{32767, -32767, 0}));
}

}  // namespace
}  // namespace Zelmor
