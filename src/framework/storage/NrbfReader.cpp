/*
 * Parses a stream front to back into one saved value, and throws at the first thing that does not
 * fit. `Reader` consumes the bytes and gathers a class as an `Instance`, a plain list of named
 * members. `AsSavedValue` then looks for the kind with that class name, and `AsRecord` copies the
 * members into its fields. Texts stay views into the input until they are copied into the value,
 * so the input must outlive the parsing.
 */
#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "framework/storage/Nrbf.h"
#include "framework/storage/NrbfFormat.h"

namespace Zelmor::Nrbf {
namespace {

// Bounds the allocation that a stream can ask for. The largest record, `SavedSkin`, has three
// fields.
constexpr int kMostMembers = 16;
// Five groups of seven bits give 35 bits, enough for a 31-bit length.
constexpr unsigned kMostLengthBytes = 5;

// The name and types come from the class layout; `value` holds a default int until `TakeValue`
// replaces it.
struct Member {
    std::string_view name;
    BinaryType binaryType{};
    PrimitiveType primitiveType{};
    SavedValue value;
};

/// An object as the stream describes it, before it is known to be one of ours.
struct Instance {
    std::string_view className;
    std::vector<Member> members;
};

// The complaint becomes the text of the `FormatError`, which `BinaryProcessGet` catches and logs.
void Require(bool condition, const char* complaint) {
    if (!condition) throw FormatError(complaint);
}

/// The members may come in any order, but must be exactly the record's fields.
template <class Record>
std::optional<Record> AsRecord(const Instance& instance) {
    // Another class name is no error yet, since the next kind may match. Once the name fits, each
    // later mismatch throws, because no two kinds share a name.
    if (instance.className != Record::kClassName) return {};
    Record record;
    std::size_t fieldCount = 0;
    record.VisitFields([&]<class T>(std::string_view name, T& field) {
        const auto member = std::ranges::find(instance.members, name, &Member::name);
        Require(member != instance.members.end(), "a field is missing");
        // The type must match exactly: an int is not converted for a double field.
        Require(std::holds_alternative<T>(member->value), "a field is of the wrong type");
        field = std::get<T>(member->value);
        ++fieldCount;
    });
    // Every field has found a member by now, so a surplus means an unknown or repeated name. A
    // `SavedItem` with two members called "id" counts one field against two members and is
    // refused.
    Require(fieldCount == instance.members.size(), "a field is unknown");
    return record;
}

/// Tries each kind of saved value in turn.
template <std::size_t Index = 0>
SavedValue AsSavedValue(const Instance& instance) {
    // Ends the recursion once every alternative of the variant has been tried.
    if constexpr (Index == std::variant_size_v<SavedValue>) {
        throw FormatError("the class is unknown");
    } else {
        using Kind = std::variant_alternative_t<Index, SavedValue>;
        // Numbers and bools are looked for under their box's class name. Strings are passed over,
        // because `TakeRoot` returns a string root before an `Instance` exists.
        if constexpr (std::is_arithmetic_v<Kind>) {
            if (const auto box = AsRecord<Box<Kind>>(instance)) return box->value;
        } else if constexpr (!std::same_as<Kind, std::string>) {
            if (const auto record = AsRecord<Kind>(instance)) return *record;
        }
        return AsSavedValue<Index + 1>(instance);
    }
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    SavedValue ReadStream() {
        Require(Take<RecordType>() == RecordType::StreamHeader, "the header is missing");
        // Kept so that `TakeRoot` can check that the object it meets is the one the header
        // announced.
        rootId = Take<int>();
        Take<int>();  // the id of a remote call's headers
        Require(Take<int>() == kMajorVersion && Take<int>() == kMinorVersion, "the version is unknown");
        SavedValue root = TakeRoot();
        // The end mark is taken first, and only then must nothing be left.
        Require(Take<RecordType>() == RecordType::MessageEnd && rest.empty(), "more follows the value");
        return root;
    }

private:
    SavedValue TakeRoot() {
        // Stays empty without a library record. An empty optional equals no int, so a non-system
        // class then fails the check below.
        std::optional<int> libraryId;
        auto type = Take<RecordType>();
        if (type == RecordType::Library) {
            libraryId = Take<int>();
            // The library's name is stepped over without being compared.
            TakeText();
            type = Take<RecordType>();
        }
        // The id directly follows the type in both string and class records, so it can be taken
        // before the two are told apart.
        Require(Take<int>() == rootId, "the root object is missing");
        if (type == RecordType::ObjectString) return std::string(TakeText());

        const bool isSystemClass = type == RecordType::SystemClassWithMembersAndTypes;
        Require(isSystemClass || type == RecordType::ClassWithMembersAndTypes, "the record type is unknown");
        Instance instance = TakeClassLayout();
        if (!isSystemClass) Require(Take<int>() == libraryId, "the class's library is missing");
        for (Member& member : instance.members) member.value = TakeValue(member);
        return AsSavedValue(instance);
    }

    Instance TakeClassLayout() {
        Instance instance{TakeText(), {}};
        const int memberCount = Take<int>();
        // Must precede the resize, where a negative count would turn into a huge size.
        Require(memberCount >= 0 && memberCount <= kMostMembers, "the number of fields is absurd");
        instance.members.resize(memberCount);
        // The stream groups the layout by kind: all names, then all type bytes, then the primitive
        // types. One loop for each keeps the reading in step.
        for (Member& member : instance.members) member.name = TakeText();
        for (Member& member : instance.members) member.binaryType = Take<BinaryType>();
        for (Member& member : instance.members) {
            // A string member has no primitive type byte; taking one would shift everything after
            // it.
            if (member.binaryType == BinaryType::String) continue;
            Require(member.binaryType == BinaryType::Primitive, "a field's type is unknown");
            member.primitiveType = Take<PrimitiveType>();
        }
        return instance;
    }

    SavedValue TakeValue(const Member& member) {
        if (member.binaryType == BinaryType::String) {
            Require(Take<RecordType>() == RecordType::ObjectString, "a text is missing");
            Take<int>();  // its object id
            return std::string(TakeText());
        }
        switch (member.primitiveType) {
            case PrimitiveType::Boolean:
                return Take<std::uint8_t>() != 0;
            case PrimitiveType::Double:
                return Take<double>();
            case PrimitiveType::Int32:
                return Take<int>();
            case PrimitiveType::Single:
                return Take<float>();
        }
        // Reached when the byte read into `primitiveType` is none of the four listed values.
        throw FormatError("a field's type is unknown");
    }

    std::string_view TakeText() {
        std::uint64_t length = 0;
        for (unsigned index = 0; index < kMostLengthBytes; ++index) {
            const std::uint64_t byte = Take<std::uint8_t>();
            // The low seven bits are added above those already read. The bytes 172 and 2 give 44 +
            // (2 << 7) = 300.
            length |= (byte % kMoreLength) << (index * kLengthBits);
            if (byte >= kMoreLength) continue;
            // Five groups can express more than a signed 32-bit length, so the result is checked
            // as well.
            Require(length <= std::numeric_limits<std::int32_t>::max(), "a text's length is absurd");
            return TakeBytes(length);
        }
        throw FormatError("a text's length is absurd");
    }

    template <class T>
    T Take() {
        T value;
        // Copying avoids any demand on alignment, as a number may start at any byte of the stream.
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    std::string_view TakeBytes(std::uint64_t count) {
        // All reading passes through this check, so a length larger than what is left throws
        // before any byte is touched.
        Require(count <= rest.size(), "the stream ends too early");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    // The part not yet read; it shrinks from the front with each take.
    std::string_view rest;
    int rootId = 0;
};

}  // namespace

SavedValue Read(std::string_view bytes) {
    return Reader(bytes).ReadStream();
}

}  // namespace Zelmor::Nrbf
