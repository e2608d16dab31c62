#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Zelmor {

/// A value in a JSON file of the assets. Whatever is missing or of the wrong kind throws a `StartupError` that names
/// the file, the key and what was expected, so a reader simply asks for what it needs:
///
///     const DataNode race = DataFile::Load("tuning/race.json");
///     const float speed = race["runSpeed"].Float();
class DataNode {
public:
    DataNode operator[](std::string_view key) const;
    /// For a key that may be left out.
    std::optional<DataNode> Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key).has_value(); }
    std::vector<DataNode> Items() const;
    /// In the file's order.
    std::vector<std::pair<std::string, DataNode>> Entries() const;
    /// Catches a misspelt key that could otherwise be left out.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    bool IsString() const;
    bool IsNumber() const;
    bool IsList() const;
    bool IsObject() const;

    bool Bool() const;
    int Int() const;
    float Float() const;
    double Double() const;
    std::string String() const;
    std::vector<std::string> Strings() const;
    /// From "#RRGGBB" or "#RRGGBBAA".
    Zelmor::Color Color() const;
    /// From lists of two and of three numbers.
    Zelmor::Vector2 Vector2() const;
    Zelmor::Vector3 Vector3() const;

    /// The value that goes with this string.
    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        std::string names;
        for (const auto& [name, choice] : choices) {
            if (IsString() && name == String()) return choice;
            names.append(names.empty() ? "" : ", ").append(name);
        }
        Fail("one of " + names);
    }

    bool BoolOr(std::string_view key, bool fallback) const { return Has(key) ? (*this)[key].Bool() : fallback; }
    int IntOr(std::string_view key, int fallback) const { return Has(key) ? (*this)[key].Int() : fallback; }
    float FloatOr(std::string_view key, float fallback) const { return Has(key) ? (*this)[key].Float() : fallback; }
    std::string StringOr(std::string_view key, std::string fallback) const {
        return Has(key) ? (*this)[key].String() : std::move(fallback);
    }

    /// For a reader's own checks: `node.Fail("the name of a portion")`.
    [[noreturn]] void Fail(std::string_view expected) const;

private:
    friend class DataFile;
    struct Document;

    DataNode(std::shared_ptr<const Document> document, const void* value, std::string path);

    DataNode Member(std::string_view key, const void* member) const;

    std::shared_ptr<const Document> document;
    const void* value;  // within the document; null for a key that is missing
    std::string path;
};

class DataFile {
public:
    /// By its path under the assets folder.
    static DataNode Load(std::string_view path);
    /// `name` stands for the file in messages.
    static DataNode Parse(std::string_view text, std::string name);
};

}  // namespace Zelmor
