/*
 * Turns a journal entry into ordered JSON, and JSON into a single line of text.
 */
#include "publisher/JournalJson.h"

#include <nlohmann/json.hpp>

namespace Zelmor {

using nlohmann::ordered_json;

ordered_json ToJson(const JournalEntry& entry) {
    // Starts as an object, so an entry without properties gives {} and not null.
    ordered_json properties = ordered_json::object();
    for (const auto& [key, value] : entry.properties) {
        properties[key] = std::visit([](const auto& typed) { return ordered_json(typed); }, value);
    }
    ordered_json json{{"kind", NameOf(entry.kind)}, {"name", entry.name}, {"props", properties}};
    if (!entry.type.empty()) json["type"] = entry.type;
    return json;
}

std::string ToLine(const ordered_json& json) {
    // An indent of -1 avoids line breaks. The default error handler would throw on malformed
    // UTF-8.
    return json.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

}  // namespace Zelmor
