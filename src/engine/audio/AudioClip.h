#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Zelmor {

/// A short mono sound.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    /// Samples are in -1..1; louder ones are clipped.
    AudioClip(std::string name, std::span<const float> waveform);

    const std::string& Name() const { return name; }
    /// In seconds.
    float Length() const { return static_cast<float>(samples.size()) / kSampleRate; }
    std::span<const std::int16_t> Samples() const { return samples; }

private:
    std::string name;
    std::vector<std::int16_t> samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Zelmor
