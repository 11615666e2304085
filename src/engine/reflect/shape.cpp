/*
 * Decides whether a value suits a shape and how well, and words the error when it does not.
 * `FitOf` is the single judge: it hands integers, lists and maps to helpers, which call it again
 * for nested items, and `RequireFit` raises based on its answer.
 */
#include "engine/reflect/shape.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"
#include "engine/reflect/type.h"

namespace vantro {
namespace {

Fit ExactIf(bool condition) {
    return condition ? Fit::Exact : Fit::None;
}

Fit FitOfInteger(const Shape& shape, const Value& value) {
    const auto* number = value.If<double>();
    // Both bounds are exact doubles, and the upper one is excluded because 2^63 is one past the
    // largest `int64_t`. Writing the test as a negated range also turns NaN away, before the
    // conversion below.
    if (number ? !(*number >= -0x1p63 && *number < 0x1p63) : !value.If<int64_t>()) return Fit::None;
    const int64_t integer = value.Integer();
    if (integer < shape.min || integer > shape.max) return Fit::None;
    if (shape.kind == Kind::Enum && !shape.type().Allows(integer)) return Fit::None;
    // A double of 2.0 is exact for an integer, while 2.5 fits only as converted.
    return number && *number != static_cast<double>(integer) ? Fit::Converted : Fit::Exact;
}

Fit FitOfList(const Shape& element, const Value& value) {
    if (!value.If<Value::List>() && !value.If<Table>()) return Fit::None;
    Fit fit = Fit::Exact;
    // The worst item decides, which relies on `Fit` being ordered from `None` up to `Exact`. An
    // empty list is exact for any element.
    for (const Value& item : value.Items()) fit = std::min(fit, FitOf(element, item));
    return fit;
}

Fit FitOfMap(const Shape& element, const Value& value) {
    if (!value.If<Value::Map>() && !value.If<Table>()) return Fit::None;
    Fit fit = Fit::Exact;
    // Only the values are checked, not the keys.
    for (const auto& entry : value.KeyValues()) fit = std::min(fit, FitOf(element, entry.second));
    return fit;
}

}  // namespace

Fit FitOf(const Shape& shape, const Value& value) {
    // Nil is settled by `nullable` alone, even for `Any`, so the cases below deal only with real
    // values.
    if (value.IsNil()) return shape.nullable ? Fit::Converted : Fit::None;
    switch (shape.kind) {
        case Kind::Any:
        case Kind::Many:
            return Fit::Converted;
        case Kind::Bool:
            return ExactIf(value.If<bool>());
        case Kind::Integer:
        case Kind::Enum:
            return FitOfInteger(shape, value);
        case Kind::Float:
        case Kind::Double:
            // An integer is accepted at a cost, so for the value 3 an overload that takes an
            // integer beats one that takes a float.
            return value.If<int64_t>() ? Fit::Converted : ExactIf(value.If<double>());
        case Kind::Text:
        case Kind::Bytes:
            return ExactIf(value.If<std::string>());
        case Kind::Object:
            return ExactIf(value.AsObject() && value.AsObject()->GetType().IsA(shape.type()));
        case Kind::Record:
            return ExactIf(value.InstanceType() == &shape.type());
        case Kind::List:
            return FitOfList(*shape.element, value);
        case Kind::Map:
            return FitOfMap(*shape.element, value);
        case Kind::Function:
            return ExactIf(value.If<Function>());
        case Kind::Table:
            return ExactIf(value.If<Table>());
        case Kind::Type:
            return ExactIf(value.If<const Type*>());
        case Kind::Void:
            break;
    }
    return Fit::None;
}

std::string NameOf(const Shape& shape) {
    if (shape.type) return shape.type().name;
    if (shape.element) return (shape.kind == Kind::List ? "list of " : "map of ") + NameOf(*shape.element);
    // Indexed by `Kind`, so the order must follow the enumeration. The blanks stand for kinds that
    // are named above by their type or element.
    static constexpr const char* names[] = {"nothing", "any",      "boolean", "integer", "number", "number",
                                            "text",    "bytes",    "",        "",        "",       "",
                                            "",        "function", "table",   "class",   "..."};
    return names[static_cast<int>(shape.kind)];
}

void RequireFit(const Shape& shape, const Value& value, std::string_view what) {
    if (FitOf(shape, value) != Fit::None) return;
    // A number refused by a shape with a range is shown itself, since its kind would explain
    // little: 300 against 0 to 255 reads "not 300".
    const bool outOfRange = shape.min != shape.max && (value.If<double>() || value.If<int64_t>());
    throw Error("{} must be {}, not {}", what, NameOf(shape),
                outOfRange ? fmt::to_string(value.Number()) : value.KindName());
}

}  // namespace vantro
