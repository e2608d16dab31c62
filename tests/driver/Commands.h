#pragma once

#include <map>
#include <string>

#include "driver/Driver.h"

namespace Zelmor {

/// Answers with its own fields, or `{}` for none, and fails by throwing a `CommandError`.
using Command = Json (*)(Driver& driver, Arguments& arguments);
using CommandTable = std::map<std::string, Command, std::less<>>;

Command FindCommand(std::string_view name);

void AddAdvanceCommand(CommandTable& commands);
void AddDeviceCommands(CommandTable& commands);
void AddFingerCommands(CommandTable& commands);
void AddMonkeyCommand(CommandTable& commands);
void AddRaceCommand(CommandTable& commands);
void AddReportCommands(CommandTable& commands);

}  // namespace Zelmor
