// The classes that can be asked for by name, by scripts and by scene files. Each folder has a `Register…` function in
// its module.h, and the app calls them all.
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/reflect/describe.h"

namespace vantro {

class Registry {
public:
    template <class... T>
    void Add() {
        (Add(TypeOf<T>()), ...);
    }
    void Add(const Type& type);

    // For a higher layer to give scripts more members on a lower layer's class.
    template <class T>
    Description<T> Extend() {
        return Description<T>(NewExtension(TypeOf<T>()));
    }

    // By its full name, or else by its name without the namespace.
    const Type* Find(std::string_view name) const;
    const Type& Require(std::string_view name) const;

    const std::vector<const Type*>& Types() const { return types_; }
    // The type's own members, then those added by `Extend`; not its bases'.
    std::vector<const Member*> MembersOf(const Type& type) const;

private:
    Type& NewExtension(const Type& extended);

    std::vector<const Type*> types_;
    std::deque<Type> extensions_;  // Each has the class that it extends as its base.
};

}  // namespace vantro
