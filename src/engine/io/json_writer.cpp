#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/io/json.h"

namespace vantro {
namespace {

constexpr int deepestNesting = 64;  // A script's table may hold itself.

Json Write(const Value& value, const Shape& shape, int depth);

Json WriteNumber(double number, Kind kind) {
    if (!std::isfinite(number)) return kind == Kind::Any ? Json() : Json(0.0);
    if (kind == Kind::Any && number == std::trunc(number) && std::abs(number) < 0x1p53)
        return static_cast<int64_t>(number);
    if (kind != Kind::Float) return number;
    // The shortest digits that give the same float: 0.1, not 0.10000000149011612.
    return Json::parse(fmt::to_string(static_cast<float>(number))).get<double>();
}

Json WriteEmpty(const Shape& shape, int depth) {
    switch (shape.kind) {
        case Kind::Text:
            return "";
        case Kind::Bytes:
        case Kind::List:
            return Json::array();
        case Kind::Record:
            return shape.type().create ? Write(shape.type().create(), shape, depth + 1) : Json();
        default:
            return nullptr;
    }
}

Json WriteRecord(const Value& record, int depth) {
    Json json = Json::object();
    for (const Member* member : record.InstanceType()->StoredMembers()) {
        const Shape& shape = member->ValueShape();
        if (shape.kind != Kind::Object) json[member->name] = Write(member->Get(record), shape, depth + 1);
    }
    return json;
}

Json WriteCollection(const Value& value, const Shape& element, int depth) {
    const Table* table = value.If<Table>();
    const Values items = value.Items();
    if (value.If<Value::List>() || (table && (*table)->Keys().size() == items.size())) {
        Json json = Json::array();
        for (const Value& item : items) json.push_back(Write(item, element, depth + 1));
        return json;
    }
    Json json = Json::object();
    for (const auto& [key, item] : value.KeyValues()) json[key] = Write(item, element, depth + 1);
    return json;
}

Json Write(const Value& value, const Shape& shape, int depth) {
    if (depth > deepestNesting) throw Error("The value is nested too deeply to be written as JSON");
    if (value.IsNil()) return WriteEmpty(shape, depth);
    if (const auto* flag = value.If<bool>()) return *flag;
    if (const auto* integer = value.If<int64_t>()) return *integer;
    if (const auto* number = value.If<double>()) return WriteNumber(*number, shape.kind);
    if (const auto* text = value.If<std::string>()) {
        return shape.kind == Kind::Bytes ? Json(Convert<Bytes>::From(value)) : Json(*text);
    }
    if (value.If<Record>()) return WriteRecord(value, depth);
    if (!value.If<Value::List>() && !value.If<Value::Map>() && !value.If<Table>()) return nullptr;
    return WriteCollection(value, shape.element ? *shape.element : Convert<Value>::shape, depth);
}

}  // namespace

std::string FormatJson(const Json& json, bool indented) {
    return json.dump(indented ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

Json ToJson(const Value& value, const Shape& shape) {
    return Write(value, shape, 0);
}

std::string ToJsonText(const Value& record, bool indented) {
    return FormatJson(ToJson(record), indented);
}

}  // namespace vantro
