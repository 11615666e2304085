/*
 * Answers questions about a described type by searching its own members and enumerators and, for
 * members and ancestry, following the chain of bases.
 */
#include "engine/reflect/type.h"

#include <algorithm>

namespace vantro {

std::string_view Type::ShortName() const {
    // Without a dot, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is returned.
    return std::string_view(name).substr(name.rfind('.') + 1);
}

bool Type::IsA(const Type& other) const {
    for (const Type* type = this; type; type = type->base) {
        if (type == &other) return true;
    }
    return false;
}

const Member* Type::Find(std::string_view memberName) const {
    // The type's own members come first, so one hides a base's member of the same name.
    const auto found = std::ranges::find(members, memberName, &Member::name);
    if (found != members.end()) return &*found;
    return base ? base->Find(memberName) : nullptr;
}

std::vector<const Member*> Type::StoredMembers() const {
    std::vector<const Member*> stored;
    // Starting from the base's list puts the members of the furthest base first.
    if (base) stored = base->StoredMembers();
    for (const Member& member : members) {
        if (member.stored) stored.push_back(&member);
    }
    return stored;
}

const Type::Enumerator* Type::FindEnumerator(std::string_view enumeratorName) const {
    const auto found = std::ranges::find(enumerators, enumeratorName, &Enumerator::name);
    return found == enumerators.end() ? nullptr : &*found;
}

std::string Type::NameOfValue(int64_t value) const {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    // A value without a name is given as its digits.
    return found == enumerators.end() ? std::to_string(value) : found->name;
}

bool Type::Allows(int64_t value) const {
    return isOpen || std::ranges::find(enumerators, value, &Enumerator::value) != enumerators.end();
}

}  // namespace vantro
