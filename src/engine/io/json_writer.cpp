/*
 * Turns engine values into JSON under the guidance of a shape, and prints JSON as compact or
 * indented text. Writer walks a value recursively: Write picks a branch by what the value holds,
 * and records and collections come back to it for their parts, one level deeper each time. Writer
 * and printer must agree on bytes, because only the indented printer gives a binary value its
 * one-line form, so ToJsonText passes the same flag to both.
 */
#include <cmath>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/io/json.h"

namespace vantro {
namespace {

constexpr int deepestNesting = 64;  // A script's table may hold itself.
constexpr int indentWidth = 4;

// `bytesTogether` writes bytes as a binary value, which the indented text prints on one line: a painted picture would
// otherwise take a line for each of its bytes.
class Writer {
public:
    explicit Writer(bool bytesTogether) : bytesTogether_(bytesTogether) {}

    Json Write(const Value& value, const Shape& shape, int depth) const;

private:
    Json WriteEmpty(const Shape& shape, int depth) const;
    Json WriteRecord(const Value& record, int depth) const;
    Json WriteCollection(const Value& value, const Shape& element, int depth) const;
    Json WriteBytes(const Value& value) const;

    bool bytesTogether_;
};

Json WriteNumber(double number, Kind kind) {
    // JSON has no NaN or infinity. An untyped number becomes null, while a typed one becomes 0.0
    // so that it stays a number.
    if (!std::isfinite(number)) return kind == Kind::Any ? Json() : Json(0.0);
    // Below 2^53 a whole double converts to an integer exactly, so an untyped 3.0 is written as 3
    // and 2.5 stays a double.
    if (kind == Kind::Any && number == std::trunc(number) && std::abs(number) < 0x1p53)
        return static_cast<int64_t>(number);
    if (kind != Kind::Float) return number;
    // The shortest digits that give the same float: 0.1, not 0.10000000149011612.
    return Json::parse(fmt::to_string(static_cast<float>(number))).get<double>();
}

Json Writer::WriteEmpty(const Shape& shape, int depth) const {
    switch (shape.kind) {
        case Kind::Text:
            return "";
        case Kind::Bytes:
        case Kind::List:
            return Json::array();
        case Kind::Record:
            // A nil record is written as a freshly created one. The extra level of depth makes a
            // class whose new instance holds a nil of its own class end in the nesting error
            // instead of recursing forever.
            return shape.type().create ? Write(shape.type().create(), shape, depth + 1) : Json();
        default:
            return nullptr;
    }
}

Json Writer::WriteRecord(const Value& record, int depth) const {
    Json json = Json::object();
    for (const Member* member : record.InstanceType()->StoredMembers()) {
        const Shape& shape = member->ValueShape();
        if (shape.kind != Kind::Object) json[member->name] = Write(member->Get(record), shape, depth + 1);
    }
    return json;
}

Json Writer::WriteCollection(const Value& value, const Shape& element, int depth) const {
    const Table* table = value.If<Table>();
    const Values items = value.Items();
    // A table counts as a list when it has as many keys as items, so one with neither gives [],
    // whereas an empty map gives {}.
    if (value.If<Value::List>() || (table && (*table)->Keys().size() == items.size())) {
        Json json = Json::array();
        for (const Value& item : items) json.push_back(Write(item, element, depth + 1));
        return json;
    }
    Json json = Json::object();
    for (const auto& [key, item] : value.KeyValues()) json[key] = Write(item, element, depth + 1);
    return json;
}

Json Writer::WriteBytes(const Value& value) const {
    Bytes bytes = Convert<Bytes>::From(value);
    return bytesTogether_ ? Json::binary(std::move(bytes)) : Json(bytes);
}

// What the value holds decides the branch; the shape only settles how nils, doubles, texts that
// stand for bytes, and elements are written. A value of no handled type becomes null.
Json Writer::Write(const Value& value, const Shape& shape, int depth) const {
    if (depth > deepestNesting) throw Error("The value is nested too deeply to be written as JSON");
    if (value.IsNil()) return WriteEmpty(shape, depth);
    if (const auto* flag = value.If<bool>()) return *flag;
    if (const auto* integer = value.If<int64_t>()) return *integer;
    if (const auto* number = value.If<double>()) return WriteNumber(*number, shape.kind);
    if (const auto* text = value.If<std::string>()) return shape.kind == Kind::Bytes ? WriteBytes(value) : Json(*text);
    if (value.If<Record>()) return WriteRecord(value, depth);
    if (!value.If<Value::List>() && !value.If<Value::Map>() && !value.If<Table>()) return nullptr;
    return WriteCollection(value, shape.element ? *shape.element : Convert<Value>::shape, depth);
}

std::string Compact(const Json& json) {
    // With the replace handler, invalid UTF-8 becomes the replacement character; the library's
    // default would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// As the library indents, but for binary values, which are printed as one line of numbers.
void PrintIndented(const Json& json, int depth, std::string& out) {
    // Must come before the test for structure: the library counts a binary value as a primitive,
    // and Compact would print it as an object with its bytes and subtype.
    if (json.is_binary()) {
        fmt::format_to(std::back_inserter(out), "[{}]", fmt::join(json.get_binary(), ","));
        return;
    }
    if (!json.is_structured()) {
        out += Compact(json);
        return;
    }
    const bool isObject = json.is_object();
    if (json.empty()) {
        out += isObject ? "{}" : "[]";
        return;
    }
    out += isObject ? "{\n" : "[\n";
    const std::string inner((depth + 1) * indentWidth, ' ');
    bool first = true;
    for (auto item = json.begin(); item != json.end(); ++item) {
        if (!first) out += ",\n";
        first = false;
        out += inner;
        // The key goes through Compact to be quoted and escaped like any other text.
        if (isObject) out += Compact(Json(item.key())) + ": ";
        PrintIndented(*item, depth + 1, out);
    }
    out += '\n';
    out.append(depth * indentWidth, ' ');
    out += isObject ? '}' : ']';
}

}  // namespace

std::string FormatJson(const Json& json, bool indented) {
    if (!indented) return Compact(json);
    std::string text;
    PrintIndented(json, 0, text);
    return text;
}

Json ToJson(const Value& value, const Shape& shape) {
    // Callers get bytes as a plain array of numbers, which any printer or reader of JSON can
    // handle.
    return Writer(false).Write(value, shape, 0);
}

std::string ToJsonText(const Value& record, bool indented) {
    return FormatJson(Writer(indented).Write(record, Convert<Value>::shape, 0), indented);
}

}  // namespace vantro
