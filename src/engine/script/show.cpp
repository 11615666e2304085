/*
 * Builds a readable text for any `Value`. ShowAt tests the possible kinds in turn, and ShowRecord
 * calls it again for the fields, one level deeper each time.
 */
#include "engine/script/show.h"

#include <fmt/format.h>

#include "engine/reflect/type.h"

namespace vantro {
namespace {

// Records may hold each other in a circle.
constexpr int deepestRecord = 3;

std::string ShowAt(const Value& value, int depth);

std::string ShowRecord(const Value& record, int depth) {
    const Type& type = *record.InstanceType();
    std::vector<std::string> fields;
    for (const Member* member : type.StoredMembers()) {
        // Records at the depths 0 to 2 list their fields; one at depth 3 shows only its name and
        // empty brackets, which ends a circle.
        if (!type.scripted || !member->scripted || depth >= deepestRecord) continue;
        const Value field = member->Get(record);
        // A float widened to double would print 0.1 as 0.10000000149011612; "{:g}" keeps six
        // significant digits and prints 0.1.
        const bool isFloat = member->ValueShape().kind == Kind::Float;
        fields.push_back(member->name + "=" +
                         (isFloat ? fmt::format("{:g}", field.Number()) : ShowAt(field, depth + 1)));
    }
    return fmt::format("{}({})", type.ShortName(), fmt::join(fields, ", "));
}

std::string ShowAt(const Value& value, int depth) {
    if (const Object* object = value.AsObject()) return fmt::format("{} ({})", object->Name(), object->GetType().name);
    if (value.If<Record>()) return ShowRecord(value, depth);
    if (const auto* type = value.If<const Type*>()) return (*type)->name;
    // The quotes tell the text "1" from the number 1.
    if (const auto* text = value.If<std::string>()) return '"' + *text + '"';
    if (const auto* flag = value.If<bool>()) return fmt::to_string(*flag);
    if (const auto* integer = value.If<int64_t>()) return fmt::to_string(*integer);
    if (const auto* number = value.If<double>()) return fmt::to_string(*number);
    return value.KindName();
}

}  // namespace

std::string Show(const Value& value) {
    return ShowAt(value, 0);
}

}  // namespace vantro
