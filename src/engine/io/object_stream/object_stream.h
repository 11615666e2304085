// Writes and reads described records as an object graph in the published [MS-NRBF] binary format.
//
// A record's stored members are its members in the stream. They may be bools, ints, floats, texts, bytes,
// enumerations, records and lists of records. A record held by `std::shared_ptr` is written once and referenced;
// any other is written in place. Empty bytes and lists are written as null.
#pragma once

#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/reflect/type.h"

namespace vantro {

// What a described class or enumeration is called in a stream.
struct StreamClass {
    const Type* type = nullptr;
    std::string name;
    std::string library;
};
using StreamClasses = std::vector<StreamClass>;

// Raises an `Error` for a class that is not listed.
const StreamClass& FindStreamClass(const StreamClasses& classes, const Type& type);

Bytes WriteObjectStream(const Value& root, const StreamClasses& classes);

// The stream may be hostile: whatever is wrong with it raises an `Error`, only `rootType` and the classes of its
// members are ever made, and time and memory stay in proportion to the stream's length.
//
// Members are matched by name: absent ones keep their defaults and unknown ones are ignored. Libraries, namespaces and
// the names of enumerations differ from writer to writer, and are not compared.
Value ReadObjectStream(ByteView stream, const Type& rootType, const StreamClasses& classes);

}  // namespace vantro
