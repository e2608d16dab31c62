#pragma once

#include <span>
#include <vector>

namespace Zelmor {

/// A struck note, like a small marimba's.
struct Chime {
    float start = 0;  // seconds
    int pitch = 69;   // in semitones, 69 being the A of 440 Hz
    /// Seconds until it has died away.
    float length = 0.3F;
    float loudness = 0.3F;
};

/// The notes' waveform at the audio clips' sample rate. It starts and ends in silence, so it never clicks.
std::vector<float> Synthesise(std::span<const Chime> chimes);

}  // namespace Zelmor
