/*
 * Stores each kind of value in one variant and reads it back leniently. The constructors turn a
 * null handle, record, function, table or class into nil, so a reader that finds one of these
 * alternatives can follow its pointer without a check. The readers ask for the alternative they
 * want and fall back to zero, empty or null.
 */
#include "engine/reflect/value.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/reflect/type.h"

namespace vantro {

Value::Value() = default;
Value::Value(bool value) : storage_(value) {}
Value::Value(int64_t value) : storage_(value) {}
Value::Value(double value) : storage_(value) {}
Value::Value(std::string text) : storage_(std::move(text)) {}
Value::Value(const char* text) : storage_(std::string(text)) {}
// The items move into one shared constant vector, so copying the value later copies a pointer and
// not the list.
Value::Value(Values items) : storage_(std::make_shared<const Values>(std::move(items))) {}
Value::Value(Entries entries) : storage_(std::make_shared<const Entries>(std::move(entries))) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

// Tests the handle's identity and not Get(), which is null for a destroyed object too; KindName
// relies on the difference.
Value::Value(Ref<Object> object) {
    if (object.Identity()) storage_.emplace<Ref<Object>>(std::move(object));
}

Value::Value(Record record) {
    if (record.data) storage_.emplace<Record>(std::move(record));
}

Value::Value(Function function) {
    if (function) storage_.emplace<Function>(std::move(function));
}

Value::Value(Table table) {
    if (table) storage_.emplace<Table>(std::move(table));
}

Value::Value(const Type* type) {
    if (type) storage_.emplace<const Type*>(type);
}

double Value::Number() const {
    if (const auto* number = If<double>()) return *number;
    const auto* integer = If<int64_t>();
    return integer ? static_cast<double>(*integer) : 0;
}

int64_t Value::Integer() const {
    if (const auto* integer = If<int64_t>()) return *integer;
    const double number = Number();
    return number >= -0x1p63 && number < 0x1p63 ? static_cast<int64_t>(number) : 0;
}

// Returns a reference, so the fallback has to be a static string that outlives the call.
const std::string& Value::Text() const {
    static const std::string empty;
    const auto* text = If<std::string>();
    return text ? *text : empty;
}

Object* Value::AsObject() const {
    const auto* object = If<Ref<Object>>();
    return object ? object->Get() : nullptr;
}

Values Value::Items() const {
    if (const auto* list = If<List>()) return **list;
    if (const auto* table = If<Table>()) return (*table)->Items();
    return {};
}

// A table's keys become text before the sort, so number keys are ordered as text: "10" comes
// before "2".
Value::Entries Value::KeyValues() const {
    if (const auto* map = If<Map>()) return **map;
    Entries entries;
    if (const auto* table = If<Table>()) {
        for (const Value& key : (*table)->Keys()) {
            entries.emplace_back(key.If<std::string>() ? key.Text() : fmt::to_string(key.Number()), (*table)->Get(key));
        }
    }
    // A script's own order differs from run to run.
    std::ranges::sort(entries, {}, &Entries::value_type::first);
    return entries;
}

const Type* Value::InstanceType() const {
    if (const Object* object = AsObject()) return &object->GetType();
    const auto* record = If<Record>();
    return record ? record->type : nullptr;
}

std::string Value::KindName() const {
    // Indexed by the variant's alternative, so the order must follow Storage; both number types
    // share a name. An object's entry is reached only when its handle no longer gives an instance.
    static constexpr std::array<const char*, std::variant_size_v<Storage>> names = {
        "nil",      "a boolean", "a number", "a number",   "a text",  "a destroyed object",
        "a record", "a list",    "a map",    "a function", "a table", "a class"};
    const Type* type = InstanceType();
    return type ? type->name : names[storage_.index()];
}

}  // namespace vantro
