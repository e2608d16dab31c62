/*
 * Gathers the commands of all groups into one table, built at the first lookup and kept from then
 * on.
 */
#include "driver/Commands.h"

#include <fmt/format.h>

namespace Zelmor {
namespace {

CommandTable AllCommands() {
    CommandTable commands;
    AddAdvanceCommand(commands);
    AddDeviceCommands(commands);
    AddFingerCommands(commands);
    AddMonkeyCommand(commands);
    AddRaceCommand(commands);
    AddReportCommands(commands);
    return commands;
}

}  // namespace

// An unknown name throws an error that lists every command, in the alphabetical order of the map.
Command FindCommand(std::string_view name) {
    static const CommandTable commands = AllCommands();
    if (const auto found = commands.find(name); found != commands.end()) return found->second;
    std::string known;
    for (const auto& command : commands) known += " " + command.first;
    throw CommandError(fmt::format("there is no command \"{}\"; there are:{}", name, known));
}

}  // namespace Zelmor
