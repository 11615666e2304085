// The file that lists the slimes that the player made or was given, newest first. One that does not parse is never
// written to: it may still be repaired, and until then the names of the saved records stand in for it.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "slime/records/catalogue.h"

namespace vantro::user_slime_list {

std::vector<SlimeElementData> Read();

// In place of an entry of that name, if there is one.
void Add(const SlimeElementData& entry);

// Raises an `Error` when the file is missing or damaged.
void Remove(const std::string& elementName);

// The names as the file holds them: none when it cannot be read, and an empty set when there is no file.
std::optional<std::set<std::string>> StoredNames();

}  // namespace vantro::user_slime_list
