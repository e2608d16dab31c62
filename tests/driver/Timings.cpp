/*
 * Keeps durations as a histogram whose bucket edges grow by a fixed ratio, so a percentile needs
 * no list of samples. The count, sum and maximum are kept beside it, and give the mean and the
 * maximum without the rounding of the buckets.
 */
#include "driver/Timings.h"

namespace Zelmor {
namespace {

constexpr double kFirstBucket = 1e-4;  // milliseconds
constexpr double kBucketGrowth = 1.02;

}  // namespace

void Durations::Add(double milliseconds) {
    // Rounded up, so a bucket stands for its upper edge: 1 ms gives 465.1, goes into bucket 466
    // and is read back as at most 1.018 ms. The clamp below puts times beyond about 63 seconds in
    // the last bucket.
    const int bucket = CeilToInt(std::log(milliseconds / kFirstBucket) / std::log(kBucketGrowth));
    ++buckets.at(Clamp(bucket, 0, Zelmor::Count(buckets) - 1));
    ++count;
    total += milliseconds;
    longest = std::max(longest, milliseconds);
}

void Durations::Add(const Durations& other) {
    for (int bucket = 0; bucket < Zelmor::Count(buckets); ++bucket) buckets.at(bucket) += other.buckets.at(bucket);
    count += other.count;
    total += other.total;
    longest = std::max(longest, other.longest);
}

Json Durations::Summary() const {
    return {{"mean", count > 0 ? total / static_cast<double>(count) : 0}, {"p99", Percentile(0.99)}, {"max", longest}};
}

double Durations::Percentile(double share) const {
    // Of 200 samples, 198 are missing at first for p99; the bucket that brings this down to 0
    // holds the answer. With no samples the first bucket does so and gives 0.
    double missing = share * static_cast<double>(count);
    for (int bucket = 0; bucket < Zelmor::Count(buckets); ++bucket) {
        missing -= static_cast<double>(buckets.at(bucket));
        if (missing <= 0) return std::min(longest, kFirstBucket * std::pow(kBucketGrowth, bucket));
    }
    return longest;
}

void Timings::Add(const Timings& other) {
    simulation.Add(other.simulation);
    drawing.Add(other.drawing);
    wholeFrames.Add(other.wholeFrames);
    // The two maxima are kept apart, so they may come from different frames.
    busiest.drawCalls = std::max(busiest.drawCalls, other.busiest.drawCalls);
    busiest.triangles = std::max(busiest.triangles, other.busiest.triangles);
}

}  // namespace Zelmor
