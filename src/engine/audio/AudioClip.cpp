/*
 * Converts a float waveform to 16-bit samples once, when the clip is made.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Scalar.h"

namespace Zelmor {

AudioClip::AudioClip(std::string name, std::span<const float> waveform) : name(std::move(name)) {
    constexpr float kFullScale = std::numeric_limits<std::int16_t>::max();
    samples.reserve(waveform.size());
    for (const float sample : waveform) {
        // Clamping before scaling keeps the cast in range; -1 becomes -32767, not -32768.
        samples.push_back(static_cast<std::int16_t>(RoundToInt(Clamp(sample, -1, 1) * kFullScale)));
    }
}

}  // namespace Zelmor
