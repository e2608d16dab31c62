#pragma once

#include <bit>
#include <concepts>
#include <cstdint>

#include "framework/storage/SavedRecords.h"

/// What the reader and the writer both know of the format.
namespace Zelmor::Nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

inline constexpr int kMajorVersion = 1;
inline constexpr int kMinorVersion = 0;

enum class RecordType : std::uint8_t {
    StreamHeader = 0,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    ObjectString = 6,
    MessageEnd = 11,
    Library = 12,
};

enum class BinaryType : std::uint8_t { Primitive = 0, String = 1 };
enum class PrimitiveType : std::uint8_t { Boolean = 1, Double = 6, Int32 = 8, Single = 11 };

struct Primitive {
    PrimitiveType type;
    std::string_view boxName;
};

template <class T>
constexpr Primitive PrimitiveOf() {
    if constexpr (std::same_as<T, bool>) return {PrimitiveType::Boolean, "System.Boolean"};
    if constexpr (std::same_as<T, int>) return {PrimitiveType::Int32, "System.Int32"};
    if constexpr (std::same_as<T, float>) return {PrimitiveType::Single, "System.Single"};
    if constexpr (std::same_as<T, double>) return {PrimitiveType::Double, "System.Double"};
}

/// A number or a bool at the root travels as a system class with one member.
template <class T>
struct Box {
    static constexpr std::string_view kClassName = PrimitiveOf<T>().boxName;

    void VisitFields(auto&& visit) { visit("m_value", value); }

    T value{};
};

/// A string's length is written seven bits at a time, lowest first; the eighth bit says that more follow.
inline constexpr unsigned kLengthBits = 7;
inline constexpr unsigned kMoreLength = 1U << kLengthBits;

}  // namespace Zelmor::Nrbf
