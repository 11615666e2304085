/*
 * Looks up types by name and gathers their members, including those added by extensions. It stores
 * pointers to the types, so they must outlive it. Searches run in order of registration.
 */
#include "engine/reflect/registry.h"

#include <algorithm>

namespace vantro {

// Adding the same type again does nothing; only a different type with the same name raises.
void Registry::Add(const Type& type) {
    const auto namesake = std::ranges::find(types_, type.name, &Type::name);
    if (namesake == types_.end()) {
        types_.push_back(&type);
    } else if (*namesake != &type) {
        throw Error("Two classes are named {}", type.name);
    }
}

const Type* Registry::Find(std::string_view name) const {
    auto found = std::ranges::find(types_, name, &Type::name);
    // Short names are tried only after every full name has failed, and the first type registered
    // wins.
    if (found == types_.end()) found = std::ranges::find(types_, name, &Type::ShortName);
    return found == types_.end() ? nullptr : *found;
}

const Type& Registry::Require(std::string_view name) const {
    const Type* type = Find(name);
    if (!type) throw Error("There is no class named \"{}\"", name);
    return *type;
}

std::vector<const Member*> Registry::MembersOf(const Type& type) const {
    std::vector<const Member*> members;
    members.reserve(type.members.size());
    for (const Member& member : type.members) members.push_back(&member);
    for (const Type& extension : extensions_) {
        if (extension.base != &type) continue;
        for (const Member& member : extension.members) members.push_back(&member);
    }
    return members;
}

Type& Registry::NewExtension(const Type& extended) {
    // The deque keeps this reference good when further extensions are appended.
    return extensions_.emplace_back(Type{.name = extended.name, .kind = extended.kind, .base = &extended});
}

}  // namespace vantro
