#pragma once

#include <array>
#include <chrono>
#include <cstdint>

#include "driver/Json.h"
#include "engine/render/FrameRenderer.h"

namespace Zelmor {

/// How long something took, each time. It takes the same room however long the run is; `p99` is good to 2 %.
class Durations {
public:
    template <class Work>
    void Measure(Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    void Add(double milliseconds);
    void Add(const Durations& other);

    std::int64_t Count() const { return count; }
    double TotalMilliseconds() const { return total; }
    /// `mean`, `p99` and `max`, in milliseconds.
    Json Summary() const;

private:
    double Percentile(double share) const;

    std::array<std::int64_t, 1024> buckets{};
    std::int64_t count = 0;
    double total = 0;
    double longest = 0;
};

struct Timings {
    Durations simulation;
    Durations drawing;
    Durations wholeFrames;  // the game's work and the drawing of each frame together
    DrawStats busiest;

    /// Adds another stretch of frames to this one.
    void Add(const Timings& other);
};

}  // namespace Zelmor
