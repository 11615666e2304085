/*
 * Works out from the registry what scripts can reach, both for the reference and for checking it.
 * The constructor picks the scripted types, and ListedBase climbs past bases that are not among
 * them. ListedMembers covers one section, down to the nearest listed base, while ReachableNames
 * climbs the whole chain, so a check must follow the links between sections to compare the two.
 * The registry is held by reference and must outlive the surface.
 */
#include "surface.h"

#include <algorithm>
#include <cctype>

namespace vantro {
namespace {

bool HasConstructor(const Type& type) {
    return type.constructor.scripted && !type.constructor.overloads.empty();
}

}  // namespace

ScriptSurface::ScriptSurface(const Registry& registry) : registry_(registry) {
    for (const Type* type : registry.Types()) {
        if (type->scripted) classes_.push_back(type);
    }
    std::ranges::sort(classes_, {}, &Type::name);
    listed_.insert(classes_.begin(), classes_.end());
}

const Type* ScriptSurface::ListedBase(const Type& type) const {
    const Type* base = type.base;
    while (base && !listed_.contains(base)) base = base->base;
    return base;
}

std::vector<const Member*> ScriptSurface::ListedMembers(const Type& type) const {
    // Nearest first, to see what each level redefines.
    std::vector<std::vector<const Member*>> levels;
    std::set<std::string_view> nearer;
    const Type* const listedBase = ListedBase(type);
    // Stops short of the listed base, whose own section shows the rest; with none, it runs to the
    // root.
    for (const Type* level = &type; level != listedBase; level = level->base) {
        std::vector<const Member*> members = ScriptedMembersOf(*level);
        // Names of this level are added only after the filter, so members that share a name within
        // one level all stay.
        std::erase_if(members, [&](const Member* member) { return nearer.contains(member->name); });
        for (const Member* member : members) nearer.insert(member->name);
        levels.push_back(std::move(members));
    }

    std::vector<const Member*> listed;
    if (HasConstructor(type)) listed.push_back(&type.constructor);
    // If an unlisted base has Move and Stop and the class redefines Move, the levels are {Move}
    // and {Stop}, and the result is Stop, Move.
    for (auto level = levels.rbegin(); level != levels.rend(); ++level)
        listed.insert(listed.end(), level->begin(), level->end());
    return listed;
}

std::set<std::string> ScriptSurface::ReachableNames(const Type& type) const {
    std::set<std::string> names;
    for (const Type::Enumerator& enumerator : type.enumerators) names.insert(enumerator.name);
    // Only the class's own constructor counts, not those of its bases.
    if (HasConstructor(type)) names.insert(type.constructor.name);
    for (const Type* level = &type; level; level = level->base) {
        for (const Member* member : ScriptedMembersOf(*level)) names.insert(member->name);
    }
    return names;
}

std::vector<const Member*> ScriptSurface::ScriptedMembersOf(const Type& type) const {
    std::vector<const Member*> members = registry_.MembersOf(type);
    std::erase_if(members, [](const Member* member) { return !member->scripted; });
    return members;
}

std::string AnchorOf(std::string_view name) {
    std::string anchor;
    for (const char letter : name) {
        // std::isalnum and std::tolower are undefined for negative values, which a plain char may
        // hold.
        const auto byte = static_cast<unsigned char>(letter);
        // Other characters are dropped: "Foo.Bar Baz" becomes "foobar-baz".
        if (std::isalnum(byte) || letter == '-' || letter == '_') anchor += static_cast<char>(std::tolower(byte));
        if (letter == ' ') anchor += '-';
    }
    return anchor;
}

}  // namespace vantro
