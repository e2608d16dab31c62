#include "Figures.h"

#include <ctime>

#include <sys/resource.h>

#include "Allocations.h"
#include "driver/State.h"
#include "driver/race/RaceBot.h"
#include "driver/race/RaceStart.h"
#include "engine/core/Time.h"

namespace Zelmor {
namespace {

constexpr double kSettlingTime = 1;  // seconds after the start before a frame counts as steady
constexpr double kMostRaceTime = 300;
constexpr std::array kGrowthCheckpoints{1, 10, 50, 100, 200};

double Milliseconds(BenchClock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // it is in KiB
}

Json Run(Driver& driver, std::string_view command) {
    Json answer = driver.Execute(command);
    if (!answer["ok"]) throw std::runtime_error(fmt::format("{}: {}", command, answer["error"].dump()));
    return answer;
}

/// The racing frames of one or more races.
struct RaceTally {
    double gameSeconds = 0;
    std::int64_t steadyFrames = 0;
    std::int64_t allocatingFrames = 0;
    std::int64_t allocations = 0;
    std::int64_t mostAllocations = 0;
    Durations cpu;                  // of each frame, which leaves out the time that the frame waited for a core
    Json outcomes = Json::array();  // how each race ended and after how many frames, to tell that a change kept them

    void Race(Driver& driver) {
        StartRace(driver);
        RaceBot bot(0, driver.Dice());
        const double start = Time::UnscaledNow();
        std::int64_t frames = 0;
        while (CurrentPhase() == "racing" && Time::UnscaledNow() < start + kMostRaceTime) {
            bot.Play(driver);
            const double cpuStart = ThreadCpuMilliseconds();
            Allocations::Start();
            driver.Frame();
            const std::int64_t made = Allocations::Stop();
            // A steady racing frame is one past the settling time that is still racing when it is over: the frame in
            // which the race ends belongs to the end, which saves progress, as the first second belongs to the start.
            Count(Time::UnscaledNow() > start + kSettlingTime && CurrentPhase() == "racing", made);
            cpu.Add(ThreadCpuMilliseconds() - cpuStart);
            ++frames;
        }
        driver.Release();
        gameSeconds += Time::UnscaledNow() - start;
        outcomes.push_back({{"phase", CurrentPhase()}, {"frames", frames}});
    }

    void Count(bool isSteady, std::int64_t made) {
        if (!isSteady) return;
        ++steadyFrames;
        allocatingFrames += made > 0 ? 1 : 0;
        allocations += made;
        mostAllocations = std::max(mostAllocations, made);
    }
};

}  // namespace

Json RaceFigures(Driver& driver, int races) {
    Run(driver, "until ready");
    driver.TakeTimings();
    RaceTally tally;
    Timings timings;
    for (int race = 0; race < races; ++race) {
        if (race > 0) Run(driver, "advance");
        driver.TakeTimings();
        tally.Race(driver);
        timings.Add(driver.TakeTimings());
    }
    const double simulatedSeconds = timings.simulation.TotalMilliseconds() / 1000;
    return {{"races", races},
            {"gameSeconds", tally.gameSeconds},
            {"timesRealTime", tally.gameSeconds / simulatedSeconds},
            {"simMs", timings.simulation.Summary()},
            {"frameCpuMs", tally.cpu.Summary()},
            {"drawMs", timings.drawing.Summary()},
            {"drawCalls", timings.busiest.drawCalls},
            {"triangles", timings.busiest.triangles},
            {"steadyFrames", tally.steadyFrames},
            {"allocatingFrames", tally.allocatingFrames},
            {"allocationsPerFrame", static_cast<double>(tally.allocations) / static_cast<double>(tally.steadyFrames)},
            {"mostAllocations", tally.mostAllocations},
            {"outcomes", tally.outcomes},
            {"peakMiB", PeakMebibytes()}};
}

Json LaunchFigures(Driver& driver, BenchClock::time_point launched) {
    const double firstPicture = Milliseconds(BenchClock::now() - launched);
    Run(driver, "until ready");
    return {{"firstPictureMs", firstPicture},
            {"readyMs", Milliseconds(BenchClock::now() - launched)},
            {"peakMiB", PeakMebibytes()}};
}

Json SwapFigures(Driver& driver) {
    Run(driver, "until ready");
    Run(driver, "race tidy");
    driver.TakeTimings();
    Run(driver, "advance");
    const Timings timings = driver.TakeTimings();
    return {{"frames", timings.simulation.Count()},
            {"simMs", timings.simulation.Summary()},
            {"drawMs", timings.drawing.Summary()},
            {"frameMs", timings.wholeFrames.Summary()},
            {"peakMiB", PeakMebibytes()}};
}

Json GrowthFigures(Driver& driver, int levels) {
    Run(driver, "until ready");
    Json checkpoints = Json::array();
    for (int level = 1; level <= levels; ++level) {
        Run(driver, "race tidy");
        Run(driver, "advance");
        driver.TakeEvents();  // the driver keeps the latest 20,000, and they are not the game's
        if (std::ranges::find(kGrowthCheckpoints, level) == kGrowthCheckpoints.end() && level != levels) continue;
        const Json state = Run(driver, "state");
        const Json timing = Run(driver, "timing");
        checkpoints.push_back({{"levels", level},
                               {"level", state["level"]},
                               {"objects", state["objects"]},
                               {"bodies", state["bodies"]},
                               {"tweens", state["tweens"]},
                               {"rssMiB", timing["rssMiB"]}});
    }
    return {{"checkpoints", checkpoints}, {"peakMiB", PeakMebibytes()}};
}

}  // namespace Zelmor
