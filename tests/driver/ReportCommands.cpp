/*
 * Adds the commands that answer with a picture, the state, the journal's events or the timings.
 * The handlers share one signature, so the table can hold them as plain functions.
 */
#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

#include "driver/Commands.h"
#include "driver/State.h"
#include "publisher/JournalJson.h"

namespace Zelmor {
namespace {

// The second field of statm is the resident size in pages: 25600 pages of 4096 bytes make 100 MiB.
// If the file can't be read, the result is 0.
double ResidentMebibytes() {
    double mappedPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

Json Shot(Driver& driver, Arguments& arguments) {
    driver.SaveScreenshot(arguments.Text());
    return {};
}

Json ReportState(Driver& driver, Arguments& arguments) {
    arguments.End();
    return DescribeState(driver);
}

Json ReportEvents(Driver& driver, Arguments& arguments) {
    arguments.End();
    // Made an array at once, so that no events give [] and not null.
    Json events = Json::array();
    for (const JournalEntry& entry : driver.TakeEvents()) events.push_back(ToJson(entry));
    return {{"events", events}};
}

Json ReportTiming(Driver& driver, Arguments& arguments) {
    arguments.End();
    // Taken once, so that the figures below come from the same stretch.
    const Timings timings = driver.TakeTimings();
    return {{"frames", timings.simulation.Count()},   {"simMs", timings.simulation.Summary()},
            {"drawMs", timings.drawing.Summary()},    {"drawCalls", timings.busiest.drawCalls},
            {"triangles", timings.busiest.triangles}, {"rssMiB", ResidentMebibytes()}};
}

}  // namespace

void AddReportCommands(CommandTable& commands) {
    commands.insert({{"shot", Shot}, {"state", ReportState}, {"events", ReportEvents}, {"timing", ReportTiming}});
}

}  // namespace Zelmor
