// The slimes that the player can change to, by name. The scripts fill the three tables.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "slime/hosts/create_element.h"

namespace vantro {

class SlimeTables {
public:
    enum ListType { User = 0, BuiltIn = 1, Hidden = 2 };
    using Elements = std::vector<Ref<CreateElement>>;

    static constexpr char defaultName[] = "_default";

    // Replaces one table. Any other list type changes nothing.
    void Set(const std::optional<Elements>& elements, int listType);
    // In place of the one of that name, if there is one.
    void Add(CreateElement& element, ListType listType);
    // Asks the script of "HomePanel" for the player's table.
    void RefillFromHomePanel();

    // The default slime stands in for an unknown name; without it the lookup raises an `Error`.
    CreateElement& Named(std::string_view name) const;
    // Among the built-in slimes and the player's; null when there is none.
    CreateElement* WithUuid(std::string_view uuid) const;

private:
    struct Entry {
        std::string name;
        Ref<CreateElement> element;
    };

    std::array<std::vector<Entry>, 3> tables_;  // By list type, each in the order given.
};

}  // namespace vantro
