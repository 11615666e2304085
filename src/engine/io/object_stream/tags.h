// The numbers by which [MS-NRBF] tells records and member types apart.
#pragma once

#include <bit>
#include <cstdint>

namespace vantro::object_stream {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as they are");

// Tags are copied straight from stream bytes, so a variable may hold a number not listed here;
// readers need a default branch for it.
enum class RecordTag : uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    NullMultiple256 = 13,
    NullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// PrimitiveArray has to remain the highest, since the parser refuses whatever is greater.
enum class MemberTag : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// None also serves in memory as the mark for a value that is not written bare.
enum class PrimitiveTag : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// The parser accepts numbers up to Jagged, so the order matters here too.
enum class ArrayTag : uint8_t { Single = 0, Jagged = 1 };

// The parser demands exactly these two numbers.
constexpr int32_t majorVersion = 1;
constexpr int32_t minorVersion = 0;
// An enumeration is a class with this one member.
constexpr char enumMember[] = "value__";

}  // namespace vantro::object_stream
