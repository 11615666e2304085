// What a field, a parameter or a result holds, as data: enough to check a value against it, to read it from a file and
// to name it in a message.
#pragma once

#include <cstdint>
#include <string>

#include "engine/reflect/value.h"

namespace vantro {

enum class Kind {
    Void,
    Any,
    Bool,
    Integer,
    Float,
    Double,
    Text,
    Bytes,
    Enum,
    Object,
    Record,
    List,
    Map,
    Function,
    Table,
    Type,
    Many,  // As the last parameter: all remaining arguments. As a result: several results. Held as a list.
};

struct Shape {
    Kind kind = Kind::Void;
    bool nullable = false;
    const Type& (*type)() = nullptr;  // Of an enumeration, an object or a record.
    const Shape* element = nullptr;   // Of a list or a map.
    int64_t min = 0;                  // Of an integer or an enumeration.
    int64_t max = 0;
};

// How well a value suits a shape; among overloads the best fit wins.
enum class Fit { None, Converted, Exact };

Fit FitOf(const Shape& shape, const Value& value);
std::string NameOf(const Shape& shape);

// Raises "<what> must be <shape>, not <value>" unless the value fits.
void RequireFit(const Shape& shape, const Value& value, std::string_view what);

}  // namespace vantro
