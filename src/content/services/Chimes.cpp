#include "content/services/Chimes.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/Scalar.h"

namespace Zelmor {
namespace {

constexpr double kAttackSeconds = 0.004;
/// The natural logarithm of how far the lowest partial falls over a note's length.
constexpr double kFall = 4.5;

struct Partial {
    double multiple;
    double share;
    double damping;
};

/// The higher ones die first, which leaves a round tone after a soft knock.
constexpr std::array kPartials{Partial{1, 0.78, 1}, Partial{2, 0.16, 2}, Partial{4, 0.06, 5}};

int SampleCount(double seconds) {
    return RoundToInt(seconds * AudioClip::kSampleRate);
}

double Frequency(int pitch) {
    return 440 * std::exp2((pitch - 69) / 12.0);
}

/// A damped sine, each sample worked out from the two before it.
void AddPartial(std::span<float> samples, const Chime& chime, const Partial& partial) {
    const int count = Count(samples);
    const int attack = SampleCount(kAttackSeconds);
    const int release = count / 4;
    const double turn = 2 * kPi * Frequency(chime.pitch) * partial.multiple / AudioClip::kSampleRate;
    const double decay = std::exp(-kFall * partial.damping / count);
    const double pull = 2 * decay * std::cos(turn);

    double value = 0;
    double next = chime.loudness * partial.share * decay * std::sin(turn);
    for (int index = 0; index < count; ++index) {
        const double fade = std::min(static_cast<double>(index) / attack, static_cast<double>(count - index) / release);
        samples[index] += static_cast<float>(value * std::min(fade, 1.0));
        value = std::exchange(next, pull * next - decay * decay * value);
    }
}

}  // namespace

std::vector<float> Synthesise(std::span<const Chime> chimes) {
    std::vector<float> waveform;
    for (const Chime& chime : chimes) {
        const int first = SampleCount(chime.start);
        const int count = SampleCount(chime.length);
        waveform.resize(std::max(Count(waveform), first + count));
        for (const Partial& partial : kPartials) AddPartial(std::span(waveform).subspan(first, count), chime, partial);
    }
    return waveform;
}

}  // namespace Zelmor
