/*
 * Builds values from parsed JSON by following a `Shape`. `Read` picks a way for the shape's kind,
 * and records come back through `Fill`, which sets members by key and calls `Read` for each, so
 * the two recurse together down the text. `ParseJson` limits that depth beforehand. Errors rise
 * through `Fill`, and each level puts its key in front.
 */
#include <nlohmann/json.hpp>

#include "engine/io/json.h"

namespace vantro {
namespace {

constexpr int deepestNesting = 128;  // Reading is recursive, and the text may be hostile.

[[noreturn]] void FailKind(const Json& json, const Shape& shape) {
    throw Error("expected {}, found {}", NameOf(shape), json.is_structured() ? json.type_name() : FormatJson(json));
}

Value ReadScalar(const Json& json) {
    if (json.is_boolean()) return Value(json.get<bool>());
    if (json.is_string()) return Value(json.get<std::string>());
    // Past the signed range a number becomes a double: 9223372036854775807 stays an integer,
    // 9223372036854775808 does not. Null, arrays and objects give nil.
    const bool tooLarge = json.is_number_unsigned() && json.get<uint64_t>() > INT64_MAX;
    if (json.is_number_integer() && !tooLarge) return Value(json.get<int64_t>());
    return json.is_number() ? Value(json.get<double>()) : Value();
}

Value ReadBytes(const JsonReader& reader, const Json& json) {
    std::string bytes;
    for (const Json& item : json) bytes += static_cast<char>(reader.Read(item, Convert<uint8_t>::shape).Integer());
    return Value(std::move(bytes));
}

Value ReadList(const JsonReader& reader, const Json& json, const Shape& element) {
    Values items;
    for (const Json& item : json) items.push_back(reader.Read(item, element));
    return Value(std::move(items));
}

Value ReadMap(const JsonReader& reader, const Json& json, const Shape& element) {
    Value::Entries entries;
    for (const auto& [key, item] : json.items()) entries.emplace_back(key, reader.Read(item, element));
    return Value(std::move(entries));
}

Value ReadRecord(const JsonReader& reader, const Json& json, const Shape& shape) {
    const Type& type = shape.type();
    const Value text[] = {ReadScalar(json)};
    // A text is offered to the constructor first. If none takes it, the record cannot be read from
    // text and the next line fails.
    if (json.is_string() && type.constructor.Choose(text)) return type.constructor.Call(text);
    if (!type.create || !(json.is_structured() || json.is_null())) FailKind(json, shape);

    Value record = type.create();
    if (!json.is_array()) {
        // Null reads as an object without keys, so the record keeps its defaults and still has its
        // nulls filled.
        reader.Fill(record, json.is_null() ? Json::object() : json);
        return record;
    }
    const std::vector<const Member*> members = type.StoredMembers();
    if (json.size() > members.size()) throw Error("{} has only {} fields", type.name, members.size());
    // Fields go by position, and a shorter array leaves the rest alone: [0, 1] for three fields
    // sets the first two.
    for (size_t i = 0; i < json.size(); ++i) members[i]->Set(record, reader.Read(json[i], members[i]->ValueShape()));
    return record;
}

void SetMember(const JsonReader& reader, const Value& instance, const Member& member, const Json& json) {
    const Shape& shape = member.ValueShape();
    // A list or map of objects counts as its element does, so it is skipped as well when there is
    // no way to read objects.
    const Kind kind = shape.element ? shape.element->kind : shape.kind;
    if (kind == Kind::Object && !reader.readObject) return;
    if (shape.kind == Kind::Record && json.is_object()) {
        // On top of the present value, so that the keys left out keep the owner's defaults.
        if (const Value present = member.Get(instance); !present.IsNil()) {
            reader.Fill(present, json);
            // Set back after filling, so the result does not depend on whether `Get` gave the
            // member itself or a copy.
            member.Set(instance, present);
            return;
        }
    }
    member.Set(instance, reader.Read(json, shape));
}

void FillNulls(const JsonReader& reader, const Value& record) {
    for (const Member* member : record.InstanceType()->StoredMembers()) {
        const Shape& shape = member->ValueShape();
        if (!shape.nullable || !member->Get(record).IsNil()) continue;
        // Writing nil gives the shape's empty form, which is then read back as the member's value.
        // A shape whose nil is written as null has no such form, and its member stays nil.
        if (const Json empty = ToJson(Value(), shape); !empty.is_null()) member->Set(record, reader.Read(empty, shape));
    }
}

}  // namespace

Json ParseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > deepestNesting) throw Error("Invalid JSON: nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        throw Error("Invalid JSON: {}", message.substr(message.find("] ") + 2));
    }
}

Value JsonReader::Read(const Json& json, const Shape& shape) const {
    const bool any = shape.kind == Kind::Any;
    // A shape without an element, as `Any` may be, stands for its own items, so lists within lists
    // are read the same way.
    const Shape& element = shape.element ? *shape.element : shape;
    if (shape.kind == Kind::Record) return ReadRecord(*this, json, shape);
    if (shape.kind == Kind::Object) return readObject && !json.is_null() ? readObject(json, shape.type()) : Value();
    if (shape.kind == Kind::Bytes && json.is_array()) return ReadBytes(*this, json);
    if ((any || shape.kind == Kind::List) && json.is_array()) return ReadList(*this, json, element);
    if ((any || shape.kind == Kind::Map) && json.is_object()) return ReadMap(*this, json, element);
    if (shape.kind == Kind::Enum && json.is_string()) {
        // A name that is not found falls through to the check of the plain value below.
        if (const auto* found = shape.type().FindEnumerator(json.get<std::string>())) return Value(found->value);
    }
    Value value = ReadScalar(json);
    // An array or object that no branch above took has become nil in `ReadScalar`, and nil might
    // fit a nullable shape, so it is refused by its own kind.
    if (json.is_structured() || FitOf(shape, value) == Fit::None) FailKind(json, shape);
    return value;
}

void JsonReader::Fill(const Value& instance, const Json& json) const {
    const Type& type = *instance.InstanceType();
    if (!json.is_object()) throw Error("expected {}, found {}", type.name, json.type_name());
    for (const auto& [key, item] : json.items()) {
        const Member* member = type.Find(key);
        // Comes before the test for null, so in a strict file an unknown key is an error even if
        // its value is null. It also ensures that `member` is set when the next line lets a strict
        // file through.
        if (strict && !(member && member->setter)) throw Error("{} has no field \"{}\"", type.name, key);
        if (item.is_null() || !(strict || (member && member->stored))) continue;
        try {
            SetMember(*this, instance, *member, item);
        } catch (const Error& error) {
            // Each level adds its key, so a bad "width" within "window" reads "window: width:
            // expected ...".
            throw Error("{}: {}", key, error.what());
        }
    }
    // Only records are filled; an object's members may stay nil.
    if (instance.If<Record>()) FillNulls(*this, instance);
}

void FillFromJsonText(const Value& record, std::string_view text) {
    // A default reader: unknown keys are ignored and members that refer to objects are skipped.
    JsonReader().Fill(record, ParseJson(text));
}

}  // namespace vantro
