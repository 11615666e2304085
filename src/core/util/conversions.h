// Numbers from whatever a script has at hand: a number, a decimal text, a boolean or nil. Anything else, and a number
// that does not fit, raises an `Error`. Rounding takes halves to even.
#pragma once

#include <cstdint>

#include "engine/reflect/value.h"

namespace vantro {

int ConvertToInt(const Value& value);
int64_t ConvertToLong(const Value& value);
float ConvertToFloat(const Value& value);  // Rounded to two decimals.

}  // namespace vantro
