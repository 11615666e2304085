// The description of one class or enumeration, as data. `TypeOf<T>()` builds it on first use from the `Describe`
// function beside `T` (see describe.h); after that it never changes.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/reflect/member.h"

namespace vantro {

struct Type {
    struct Enumerator {
        std::string name;
        int64_t value = 0;
    };

    std::string name;        // With its script namespace: "VantroEngine.Camera".
    Kind kind = Kind::Void;  // Object, Record or Enum.
    const Type* base = nullptr;
    bool scripted = true;  // If not, scripts see an instance as its nearest base that is.
    bool isOpen = false;   // An enumeration that takes any number, not only those it names.

    std::deque<Member> members;   // Its own, in the order described.
    Member constructor;           // The overloads that scripts may call.
    Value (*create)() = nullptr;  // A default instance, where the class has one.
    std::vector<Enumerator> enumerators;

    std::string_view ShortName() const;
    bool IsA(const Type& other) const;

    // Looks in the bases too.
    const Member* Find(std::string_view memberName) const;
    // What is written to files and copied, the bases' first.
    std::vector<const Member*> StoredMembers() const;

    const Enumerator* FindEnumerator(std::string_view enumeratorName) const;
    std::string NameOfValue(int64_t value) const;  // The number as text where no enumerator has it.
    bool Allows(int64_t value) const;
};

namespace detail {

template <class T>
T* DescribedBy(void (*)(Description<T>&));

// `T`, or for a class that only inherits a `Describe`, the base that has it.
template <class T>
struct Described {
    using type = T;
};
template <class T>
requires requires {
    DescribedBy(&T::Describe);
}
struct Described<T> {
    using type = std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>;
};

template <class T>
void RunDescribe(Type& type) {
    Description<T> description(type);
    if constexpr (requires { T::Describe(description); }) {
        T::Describe(description);
    } else {
        Describe(description);
    }
}

}  // namespace detail

template <class T>
const Type& TypeOf() {
    if constexpr (std::is_same_v<T, typename detail::Described<T>::type>) {
        // Not one initialiser: a description may need its own type, for a default argument.
        static Type type;
        if (type.kind == Kind::Void) {
            type.kind = std::is_enum_v<T> ? Kind::Enum : std::is_base_of_v<Object, T> ? Kind::Object : Kind::Record;
            detail::RunDescribe<T>(type);
        }
        return type;
    } else {
        return TypeOf<typename detail::Described<T>::type>();
    }
}

}  // namespace vantro
