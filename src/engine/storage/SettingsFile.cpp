/*
 * Turns a map of settings into an indented JSON object and back. The kind of a number rests on its
 * spelling alone: 2 comes back as an int and 2.0 as a float. A single value that fits no kind
 * rejects the whole text.
 */
#include "engine/storage/SettingsFile.h"

#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/storage/ParseNumber.h"

namespace Zelmor::SettingsFile {
namespace {

using Json = nlohmann::json;

/// JSON has no number for NaN and the infinities, so they are written as {"float": "inf"}.
constexpr const char* kSpelledFloat = "float";

Json ToJson(const Value& value) {
    const float* number = std::get_if<float>(&value);
    if (number && !std::isfinite(*number)) return {{kSpelledFloat, std::to_string(*number)}};
    return std::visit([](const auto& plain) { return Json(plain); }, value);
}

template <class Wide>
std::optional<Value> Narrowed(Wide number) {
    // `in_range` compares correctly across signed and unsigned types, so 3000000000 is refused and
    // does not wrap to a negative int.
    if (!std::in_range<int>(number)) return {};
    return static_cast<int>(number);
}

std::optional<Value> FromJson(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    // This test must come first, because `is_number_integer` is also true for unsigned numbers,
    // and a huge one would wrap when read as signed.
    if (json.is_number_unsigned()) return Narrowed(json.get<std::uint64_t>());
    if (json.is_number_integer()) return Narrowed(json.get<std::int64_t>());
    if (json.is_number_float() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max())
        return json.get<float>();
    // `find` gives the end for anything but an object, so booleans, lists, null and a number like
    // 1e39 all fall through to nothing.
    const auto spelled = json.find(kSpelledFloat);
    if (spelled != json.end() && spelled->is_string()) return ParseNumber<float>(spelled->get<std::string>());
    return {};
}

}  // namespace

std::string Format(const Values& values) {
    Json object = Json::object();
    for (const auto& [key, value] : values) object[key] = ToJson(value);
    // The `replace` handler swaps invalid UTF-8 for a replacement character. The default would
    // throw, and one bad string would stop all settings from being written.
    return object.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

std::optional<Values> Parse(std::string_view text) {
    // With exceptions off, broken text gives a discarded value, which is no object and so fails
    // the next check.
    const Json object = Json::parse(text, nullptr, false);
    if (!object.is_object()) return {};
    Values values;
    for (const auto& [key, json] : object.items()) {
        std::optional<Value> value = FromJson(json);
        if (!value) return {};
        values.emplace(key, std::move(*value));
    }
    return values;
}

}  // namespace Zelmor::SettingsFile
