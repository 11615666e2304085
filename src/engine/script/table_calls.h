// Calls a script table's functions by name.
#pragma once

#include <string_view>

#include "engine/reflect/bind.h"

namespace vantro {

// Looks through the metatable. Null when there is no such function, or no table.
inline Function FunctionOf(const Table& table, std::string_view name) {
    const Value found = table ? table->Get(ToValue(name)) : Value();
    return found.If<Function>() ? *found.If<Function>() : nullptr;
}

// As a script's `table:name(…)`. False, with nothing called, when there is no such function.
template <class... Args>
bool CallMethodOf(Table table, std::string_view name, Args&&... args) {
    const Function function = FunctionOf(table, name);
    if (function) Call(function, table, std::forward<Args>(args)...);
    return function != nullptr;
}

}  // namespace vantro
