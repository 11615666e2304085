/*
 * Turns a script's value into a C++ number by the kind that it holds. For whole numbers, integers
 * and texts are read directly and so keep all their digits, while the rest passes through a double
 * and is rounded. `ConvertToInt` builds on `ConvertToLong` and only narrows the range.
 */
#include "core/util/conversions.h"

#include <cmath>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/parse.h"

namespace vantro {
namespace {

template <class Number>
Number Parse(const std::string& text) {
    const std::optional<Number> number = ParseNumber<Number>(text);
    if (!number) throw Error("\"{}\" is not a number of this kind", text);
    return *number;
}

double NumberOf(const Value& value) {
    if (const bool* flag = value.If<bool>()) return *flag;
    if (!value.IsNil() && !value.If<double>() && !value.If<int64_t>()) throw Error("{} is no number", value.KindName());
    return value.Number();
}

}  // namespace

int ConvertToInt(const Value& value) {
    const int64_t number = ConvertToLong(value);
    if (!std::in_range<int>(number)) throw Error("{} does not fit into 32 bits", number);
    return static_cast<int>(number);
}

int64_t ConvertToLong(const Value& value) {
    if (const auto* integer = value.If<int64_t>()) return *integer;
    if (const auto* text = value.If<std::string>()) return Parse<int64_t>(*text);
    const double rounded = std::nearbyint(NumberOf(value));
    // 2^63 itself fits a double but not an int64_t, hence the strict upper bound. The negated form
    // also refuses NaN, which fails every comparison.
    if (!(rounded >= -0x1p63 && rounded < 0x1p63)) throw Error("{} does not fit into 64 bits", rounded);
    return static_cast<int64_t>(rounded);
}

float ConvertToFloat(const Value& value) {
    const auto* text = value.If<std::string>();
    const float number = text ? Parse<float>(*text) : static_cast<float>(NumberOf(value));
    // For example, 1.239 becomes 123.9, then 124, then 1.24.
    return static_cast<float>(std::nearbyint(number * 100.0) / 100);
}

}  // namespace vantro
