// What scripts reach of each class, arranged as the reference shows it: a section for each class that scripts see,
// which links to the section of its nearest base that has one, and itself lists all else that the class reaches.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/registry.h"

namespace vantro {

class ScriptSurface {
public:
    explicit ScriptSurface(const Registry& registry);

    // Those with a section, in order of name.
    const std::vector<const Type*>& Classes() const { return classes_; }

    // The nearest base with a section; null where there is none.
    const Type* ListedBase(const Type& type) const;

    // What the class's own section lists: its constructor, then the members of the bases that have no section, the
    // farthest first, then its own. A member that a nearer class redefines is left out, as scripts never reach it.
    std::vector<const Member*> ListedMembers(const Type& type) const;

    // The names of all that scripts reach through the class: its enumerators, its constructor, and the members of the
    // class and of every base.
    std::set<std::string> ReachableNames(const Type& type) const;

private:
    std::vector<const Member*> ScriptedMembersOf(const Type& type) const;

    const Registry& registry_;
    std::vector<const Type*> classes_;
    std::set<const Type*> listed_;
};

// The link target of the heading "## name", as a Markdown viewer makes it.
std::string AnchorOf(std::string_view name);

// The reference as Markdown.
std::string WriteReference(const ScriptSurface& surface);

// What the reference in `markdown` fails to show of the surface, one line each; empty when it shows all.
std::vector<std::string> FindOmissions(const ScriptSurface& surface, std::string_view markdown);

}  // namespace vantro
