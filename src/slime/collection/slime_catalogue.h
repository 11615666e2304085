// Turns the slime lists into elements for the screens' scripts, and owns those elements. A script knows one by its
// `name`; its `DESC` is its label in the player's language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "slime/hosts/create_element.h"

namespace vantro {

class SlimeCatalogue : public Component {
public:
    using Elements = std::vector<Ref<CreateElement>>;

    static void Describe(Description<SlimeCatalogue>& type);

    // On a new object of the entry's name, which belongs to the caller.
    static CreateElement& NewElement(const SlimeElementData& entry);

    // Each reads its list anew. An entry that is still there keeps its element; the other elements are destroyed.
    Elements BuiltInSlimes();
    Elements HiddenSlimes();
    Elements UserSlimes();
    Elements DecorationSets();
    // The built-in slimes from which a new one can be made.
    Elements Bases();

    // Takes over the element of a slime that has just joined the player's list.
    void AdoptUserSlime(CreateElement& element);

private:
    Elements ReadPackaged(const std::string& list);
    Elements Mirror(std::string_view list, const std::vector<SlimeElementData>& entries);
    Transform& HolderOf(std::string_view list);
};

}  // namespace vantro
