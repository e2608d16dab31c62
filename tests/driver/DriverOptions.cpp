/*
 * Builds the driver's settings from the command line. Each group of options is bound by reference
 * to a part of one DriverOptions, and parsing then writes straight into it. Values with a form of
 * their own go through a regular expression first, so a misshapen one is refused before its
 * callback runs.
 */
#include "driver/DriverOptions.h"

#include <regex>

#include <CLI/CLI.hpp>

namespace Zelmor {
namespace {

/// An option whose value must fit `pattern`; `use` gets its groups, once for each time that it is given.
void AddPatternOption(CLI::App& parser, const std::string& name, const std::string& form, const std::string& help,
                      const char* pattern, const std::function<void(const std::smatch&)>& use) {
    // Captures by value, because it runs during parsing, long after this function has returned.
    // What `use` refers to must live until then.
    const auto read = [=](const std::string& value) {
        std::smatch groups;
        // The whole value has to match, not just a part of it. The groups point into `value`, so
        // they are good only during the call.
        if (!std::regex_match(value, groups, std::regex(pattern))) throw CLI::ValidationError("expected " + form);
        use(groups);
    };
    parser.add_option(name, help)->type_name(form)->take_all()->each(read);
}

void AddDeviceOptions(CLI::App& parser, EngineSettings& engine) {
    parser.add_option("--seed", engine.seed, "All randomness (default 1)");
    // At most four digits and no leading zero: 1 to 9999 a side, which also keeps stoi from
    // overflowing.
    AddPatternOption(parser, "--size", "WxH", "The screen (default 540x960)", R"(([1-9]\d{0,3})x([1-9]\d{0,3}))",
                     [&engine](const std::smatch& size) {
                         engine.screenSize = {std::stoi(size[1]), std::stoi(size[2])};
                     });
    // The pattern lets any text of one character or more through; the real check is whether it
    // parses as a date.
    AddPatternOption(parser, "--now", "YYYY-MM-DDThh:mm:ss", "The local time at launch (default 2026-03-10T18:00:00)",
                     ".+", [&engine](const std::smatch& text) {
                         engine.calendar.launchTime = DateTime::Parse(text.str());
                         if (!engine.calendar.launchTime)
                             throw CLI::ValidationError("expected a date such as 2026-03-10T18:00:00");
                     });
    parser.add_option("--lang", engine.device.locale, "The device's language (default en)");
    parser.add_option("--system-level", engine.device.systemLevel, "Below 26 is an old phone (default 30)");
    parser.add_flag_callback(
        "--offline", [&engine] { engine.device.isOnline = false; }, "The device has no network");
}

void AddVideosOption(CLI::App& parser, AdViewer& viewer) {
    // Set up front, since "watch" matches neither group and so changes nothing.
    viewer = AdViewer::Watches;
    AddPatternOption(parser, "--videos", "watch|skip|none", "What becomes of rewarded videos (default watch)",
                     "watch|(skip)|(none)", [&viewer](const std::smatch& choice) {
                         if (choice[1].matched) viewer = AdViewer::Skips;
                         if (choice[2].matched) viewer = AdViewer::HasNoVideos;
                     });
}

void AddContentOptions(CLI::App& parser, ContentOptions& content) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Each use adds an entry to the map, and the last one wins for a repeated name: after "A=1"
    // and "A=0", A is false.
    AddPatternOption(parser, "--flag", "NAME=0|1", "Author an A/B flag or handler switch differently; repeatable",
                     R"((\w+)=([01]))",
                     [&content](const std::smatch& flag) { content.flags[flag[1]] = flag[2] == "1"; });
    // The empty description keeps the range out of the help text, while the check still applies.
    parser.add_option("--opponents", content.opponents, "Author the opponent count")
        ->check(CLI::Range(0, 10).description(""));
    // Serves both as the form shown in the help and as the pattern. BAR standing before BAR_RACE
    // does no harm, because a full match is required.
    constexpr const char* kWidgets = "BAR|BAR_RACE|BAR_ICON|GRIDS|NOTHING";
    AddPatternOption(parser, "--progress-widget", kWidgets, "Author the level's progress widget differently", kWidgets,
                     [&content](const std::smatch& widget) { content.progressWidget = widget[0]; });
    parser.add_flag("--start-by-touch", content.startsByTouch,
                    "Author the start-button switch off: a touch starts the race");
    // Takes a list separated by commas.
    parser.add_option("--portions", content.portions, "Make every level of these portions")->delimiter(',');
    parser.add_option("--level", content.startLevel, "Start from a save with this level")
        ->check(CLI::Range(1, kMost).description(""));
    parser.add_option("--coins", content.startCoins, "Start from a save with this balance")
        ->check(CLI::Range(0, kMost).description(""));
}

}  // namespace

// The parser holds references into `options`, so that is declared first and outlives it.
std::optional<DriverOptions> DriverOptions::Parse(const CommandLine& arguments) {
    DriverOptions options;
    CLI::App parser("Plays Zelmor with no window, by commands on standard input.", "zelmor-drive");
    AddDeviceOptions(parser, options.run.engine);
    AddVideosOption(parser, options.run.adViewer);
    AddContentOptions(parser, options.run.content);
    parser.add_flag("--draw", options.drawsEveryFrame, "Draw every frame off screen");
    if (!ParseCommandLine(parser, arguments, options.run)) return std::nullopt;
    // Comes after the early return, so asking for help needs no save folder.
    if (options.run.engine.saveFolder.empty()) throw StartupError("name the save folder with --data DIR");
    return options;
}

}  // namespace Zelmor
