// Describes a list that scripts know as nil while it is empty, and may empty by assigning nil.
#pragma once

#include <optional>
#include <vector>

#include "engine/reflect/describe.h"

namespace vantro {

template <class T, class Item, class Owner>
MemberOptions FieldOfListOrNil(Description<T>& type, std::string_view name, std::vector<Item> Owner::*field) {
    using List = std::vector<Item>;
    const auto get = [field](T& self) { return (self.*field).empty() ? std::nullopt : std::optional(self.*field); };
    const auto set = [field](T& self, const std::optional<List>& list) { self.*field = list.value_or(List()); };
    return type.Property(name, get, set).Stored();
}

}  // namespace vantro
