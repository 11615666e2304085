// Maps described records to JSON and back by their stored members.
//
// Keys are written in the order described, enumerations as numbers and bytes as arrays of numbers, each on one line
// when the text is indented. Reading keeps the default of an absent or null key and ignores an unknown one. Neither
// way leaves a nested record, text or array null.
// For files written by hand, reading also takes an enumeration's name, an array for a record's fields in order
// ([0, 1, 0]), and a text for a record that is made from one ("#FF8800").
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/reflect/describe.h"

namespace vantro {

using Json = nlohmann::ordered_json;

// Raises an `Error` that says where the text goes wrong.
Json ParseJson(std::string_view text);
// Bytes that are not UTF-8 become replacement marks.
std::string FormatJson(const Json& json, bool indented = false);

// Objects, functions and classes have no JSON form and are written as null.
Json ToJson(const Value& value, const Shape& shape = Convert<Value>::shape);

struct JsonReader {
    // How a file names an object; without it such members are skipped.
    std::function<Value(const Json&, const Type&)> readObject;
    // For our own files: an unknown key is an error, and any member that can be assigned may be set.
    bool strict = false;

    Value Read(const Json& json, const Shape& shape) const;
    // Sets the members of an object or a record. An error names the key.
    void Fill(const Value& instance, const Json& json) const;
};

std::string ToJsonText(const Value& record, bool indented = false);
void FillFromJsonText(const Value& record, std::string_view text);

template <class T>
std::string ToJsonText(const T& record, bool indented = false) {
    return ToJsonText(Borrow(record), indented);
}

template <class T>
T FromJsonText(std::string_view text) {
    T record;
    FillFromJsonText(Borrow(record), text);
    return record;
}

}  // namespace vantro
