/*
 * Runs a driver inside the test process: Launch builds it from command line words, Do feeds it a
 * script, and the queries for buttons and events go through Do as well.
 */
#include "support/JourneyTest.h"

#include <sstream>

#include <fmt/core.h>

namespace Zelmor {

void JourneyTest::Launch(const std::string& options) {
    // The old run ends first, as both runs use the same save folder.
    Quit();
    CommandLine arguments{"--data", saveFolder.Path()};
    for (Arguments words(options); !words.IsEmpty();) arguments.push_back(words.Word());
    DriverOptions parsed = DriverOptions::Parse(arguments).value();
    parsed.run.engine.fileFaults = fileFaults;
    driver.emplace(std::move(parsed));
}

void JourneyTest::Quit() {
    // TearDown calls this too, so it has to do nothing when no driver is left.
    if (driver) driver->Quit();
    driver.reset();
}

Json JourneyTest::Do(const std::string& script) {
    Json answer;
    std::istringstream commands(script);
    for (std::string command; std::getline(commands, command, ';');) {
        answer = Try(command);
        // Stops at the first command that fails, so that later ones do not run from a state the
        // script did not expect.
        if (answer["ok"] != true) {
            throw std::runtime_error(fmt::format("\"{}\" of \"{}\": {}", command, script, answer["error"].dump()));
        }
    }
    return answer;
}

std::vector<std::string> JourneyTest::Buttons() {
    const Json state = State();
    std::vector<std::string> names;
    for (const Json& button : state["buttons"]) names.push_back(button["name"]);
    return names;
}

std::vector<Json> JourneyTest::Events(const std::string& kind, const std::string& name) {
    std::vector<Json> events = Do("events")["events"];
    std::erase_if(events,
                  [&](const Json& event) { return event["kind"] != kind || (!name.empty() && event["name"] != name); });
    return events;
}

}  // namespace Zelmor
