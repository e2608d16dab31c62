/*
 * Builds the stream in the order in which the reader takes it: header, an optional library, the
 * root object, end mark. Numbers and bools are wrapped in a `Box`, strings become a string object,
 * and records are written as classes of the library. `PutClass` walks a record's fields several
 * times, because the format groups names, types and values separately.
 */
#include "framework/storage/Nrbf.h"
#include "framework/storage/NrbfFormat.h"

namespace Zelmor::Nrbf {
namespace {

constexpr std::string_view kLibraryName = "Zelmor, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr int kRootId = 1;
constexpr int kLibraryId = 2;
constexpr int kNoHeaders = -1;

class Writer {
public:
    std::string WriteStream(SavedValue& value) {
        Put(RecordType::StreamHeader, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
        std::visit([this](auto& root) { PutRoot(root); }, value);
        Put(RecordType::MessageEnd);
        // Moves the buffer out, so a `Writer` serves for one stream.
        return std::move(bytes);
    }

private:
    template <class T>
    void PutRoot(T& root) {
        if constexpr (std::same_as<T, std::string>) {
            PutStringObject(kRootId, root);
        } else if constexpr (std::is_arithmetic_v<T>) {
            Box<T> box{root};
            PutClass(RecordType::SystemClassWithMembersAndTypes, box);
        } else {
            Put(RecordType::Library, kLibraryId);
            PutText(kLibraryName);
            PutClass(RecordType::ClassWithMembersAndTypes, root);
        }
    }

    template <class Record>
    void PutClass(RecordType type, Record& record) {
        int fieldCount = 0;
        // The count stands before the names in the stream, so it needs a pass of its own.
        record.VisitFields([&](auto&&...) { ++fieldCount; });

        Put(type, kRootId);
        PutText(Record::kClassName);
        Put(fieldCount);
        record.VisitFields([this](std::string_view name, auto&) { PutText(name); });
        record.VisitFields([this]<class T>(auto, T&) {
            this->Put(std::is_arithmetic_v<T> ? BinaryType::Primitive : BinaryType::String);
        });
        record.VisitFields([this](auto, auto& field) { this->PutPrimitiveType(field); });
        // A system class carries no library id, and the reader expects one only for this record
        // type.
        if (type == RecordType::ClassWithMembersAndTypes) Put(kLibraryId);
        record.VisitFields([this](auto, auto& field) { this->PutField(field); });
    }

    template <class T>
    void PutPrimitiveType(const T& /*field*/) {
        if constexpr (std::is_arithmetic_v<T>) Put(PrimitiveOf<T>().type);
    }

    void PutField(const auto& number) { Put(number); }
    // Ids 1 and 2 belong to the root and the library, so the first text field gets 3.
    void PutField(const std::string& text) { PutStringObject(++lastId, text); }

    void PutStringObject(int id, std::string_view text) {
        Put(RecordType::ObjectString, id);
        PutText(text);
    }

    void PutText(std::string_view text) {
        std::size_t length = text.size();
        // The cast keeps the low eight bits, with the top one set to announce another byte. A
        // length of 300 is written as 172, then 2; lengths up to 127 take a single byte.
        for (; length >= kMoreLength; length >>= kLengthBits) Put(static_cast<std::uint8_t>(length | kMoreLength));
        Put(static_cast<std::uint8_t>(length));
        bytes += text;
    }

    // Each argument adds as many bytes as its type has: one for the enums, four for an int.
    // Changing an argument's type therefore changes the format.
    void Put(auto... numbers) { (bytes.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...); }

    std::string bytes;
    int lastId = kLibraryId;
};

}  // namespace

std::string Write(SavedValue value) {
    return Writer().WriteStream(value);
}

}  // namespace Zelmor::Nrbf
