/*
 * Parses JSON text into one shared, constant document and hands out nodes that point into it. A
 * node holds a share of the document beside its raw pointer, so it outlives the node it came from.
 * Stepping to a member or an item extends a readable path, and a failed check on a node ends in
 * `Fail`, which builds the error from the document's name, that path and the value found.
 */
#include "engine/storage/DataFile.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/HtmlColor.h"
#include "engine/storage/AssetFolder.h"

namespace Zelmor {
namespace {

using Json = nlohmann::ordered_json;

/// A key that is missing reads as null, which no reader accepts.
const Json& JsonAt(const void* value) {
    static const Json kMissing;
    return value ? *static_cast<const Json*>(value) : kMissing;
}

// The pointer is tested before `JsonAt` hides the difference: a missing key is "nothing", while a
// key written as null is "null".
std::string Describe(const void* value) {
    if (!value) return "nothing";
    if (JsonAt(value).is_array()) return fmt::format("a list of {}", JsonAt(value).size());
    return JsonAt(value).is_object() ? "an object" : JsonAt(value).dump();
}

}  // namespace

struct DataNode::Document {
    std::string name;
    Json root;
};

DataNode DataFile::Load(std::string_view path) {
    return Parse(AssetFolder::Read(path), fmt::format("assets/{}", path));
}

DataNode DataFile::Parse(std::string_view text, std::string name) {
    try {
        // The root's address is taken only once the document sits in its final place on the heap.
        // `name` is copied, not moved, because the handler below still needs it.
        const auto document = std::make_shared<const DataNode::Document>(DataNode::Document{name, Json::parse(text)});
        return {document, &document->root, ""};
    } catch (const Json::exception& error) {
        const std::string_view reason = error.what();
        // The library's messages begin with a bracketed identifier, which is cut off up to the
        // first space. Without a space, `npos + 1` wraps to 0 and the whole message stays.
        throw StartupError(fmt::format("{}: expected JSON: {}", name, reason.substr(reason.find(' ') + 1)));
    }
}

DataNode::DataNode(std::shared_ptr<const Document> document, const void* value, std::string path)
    : document(std::move(document)), value(value), path(std::move(path)) {}

// The top level has an empty path, so its members get no dot in front. Key "levels", item 2 and
// key "name" add up to `levels[2].name`.
DataNode DataNode::Member(std::string_view key, const void* member) const {
    return {document, member, fmt::format("{}{}{}", path, path.empty() ? "" : ".", key)};
}

// A missing key still yields a node with its full path and a null pointer. The error is left to
// the reader called on it, which knows what it expected.
DataNode DataNode::operator[](std::string_view key) const {
    return Find(key).value_or(Member(key, nullptr));
}

// A key written as null counts as present, so `FloatOr` and its siblings fail on it and do not use
// their fallback.
std::optional<DataNode> DataNode::Find(std::string_view key) const {
    if (!IsObject()) Fail("an object");
    const auto member = JsonAt(value).find(key);
    if (member == JsonAt(value).end()) return std::nullopt;
    return Member(key, &*member);
}

std::vector<DataNode> DataNode::Items() const {
    if (!IsList()) Fail("a list");
    std::vector<DataNode> items;
    // The size before each insertion is the index of the item being added, so the first path ends
    // in `[0]`.
    for (const Json& item : JsonAt(value))
        items.push_back({document, &item, fmt::format("{}[{}]", path, items.size())});
    return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Entries() const {
    if (!IsObject()) Fail("an object");
    std::vector<std::pair<std::string, DataNode>> entries;
    // `member` refers to the value inside the document, not to a copy, so its address stays good
    // after the loop.
    for (const auto& [key, member] : JsonAt(value).items()) entries.emplace_back(key, Member(key, &member));
    return entries;
}

// The first unknown key in the file's order fails under its own path, and the message reads
// "expected no such key, found 5".
void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : Entries()) {
        if (std::ranges::find(keys, key) == keys.end()) member.Fail("no such key");
    }
}

bool DataNode::IsString() const {
    return JsonAt(value).is_string();
}

bool DataNode::IsNumber() const {
    return JsonAt(value).is_number();
}

bool DataNode::IsList() const {
    return JsonAt(value).is_array();
}

bool DataNode::IsObject() const {
    return JsonAt(value).is_object();
}

bool DataNode::Bool() const {
    if (!JsonAt(value).is_boolean()) Fail("true or false");
    return JsonAt(value).get<bool>();
}

int DataNode::Int() const {
    // No int equals 3.5 or 30000000000, so comparing the converted number with the original turns
    // away both fractions and numbers out of range.
    if (!IsNumber() || ToInt(Double()) != Double()) Fail("a whole number");
    return ToInt(Double());
}

float DataNode::Float() const {
    return static_cast<float>(Double());
}

double DataNode::Double() const {
    if (!IsNumber()) Fail("a number");
    return JsonAt(value).get<double>();
}

std::string DataNode::String() const {
    if (!IsString()) Fail("a text");
    return JsonAt(value).get<std::string>();
}

std::vector<std::string> DataNode::Strings() const {
    std::vector<std::string> strings;
    for (const DataNode& item : Items()) strings.push_back(item.String());
    return strings;
}

Color DataNode::Color() const {
    const auto color = ParseHtmlColor(IsString() ? String() : "");
    if (!color) Fail("a colour such as \"#FF8800\"");
    return *color;
}

Vector2 DataNode::Vector2() const {
    // The length is checked first, so that a wrong count is reported for the list as a whole. An
    // item that is no number fails later under its own path, such as `position[1]`.
    if (!IsList() || JsonAt(value).size() != 2) Fail("a list of two numbers");
    const auto items = Items();
    return {items[0].Float(), items[1].Float()};
}

Vector3 DataNode::Vector3() const {
    if (!IsList() || JsonAt(value).size() != 3) Fail("a list of three numbers");
    const auto items = Items();
    return {items[0].Float(), items[1].Float(), items[2].Float()};
}

// A text where a number belongs gives: assets/tuning/race.json: runSpeed: expected a number, found
// "fast".
void DataNode::Fail(std::string_view expected) const {
    throw StartupError(fmt::format("{}: {}: expected {}, found {}", document->name,
                                   path.empty() ? "the top level" : path, expected, Describe(value)));
}

}  // namespace Zelmor
