// How a class is described, once, for scripts, scene files, copies, calls by name and JSON records:
//
//     void Lamp::Describe(Description<Lamp>& type) {
//         type.Name("Lamp").Base<Component>();
//         type.Field("color", &Lamp::color);
//         type.Property("range", &Lamp::Range, &Lamp::SetRange).Stored();
//         type.Method("Flash", &Lamp::Flash).Defaults(0.5f);
//         type.Event("onBurnOut", &Lamp::onBurnOut);
//     }
//
// `Describe` is a static member, or for an enumeration or a foreign type a free function declared beside it. Wherever
// a member is named a lambda will do, with the instance as its first parameter. Describing a name again adds an
// overload. convert.h lists the types that a signature may use.
#pragma once

#include "engine/reflect/bind.h"
#include "engine/reflect/event.h"
#include "engine/reflect/math_types.h"
#include "engine/reflect/object_store.h"

namespace vantro {

// What may be said about the member just described.
class MemberOptions {
public:
    explicit MemberOptions(Member& member) : member_(member) {}

    MemberOptions& Native();     // Scripts do not see it.
    MemberOptions& Stored();     // A property that is saved and copied, as fields are.
    MemberOptions& Transient();  // A field that is not.
    MemberOptions& ReadOnly();   // A field that is only read, and so neither saved nor copied.

    // For the last parameters.
    template <class... Args>
    MemberOptions& Defaults(Args&&... values) {
        return SetDefaults({ToValue(std::forward<Args>(values))...});
    }

private:
    MemberOptions& SetDefaults(std::initializer_list<Value> values);

    Member& member_;
};

// The part of a description that is the same for every class.
class DescriptionBase {
public:
    explicit DescriptionBase(Type& type) : type_(type) {}

protected:
    using Listen = decltype(Member::listen);

    void SetName(std::string_view name);
    MemberOptions AddProperty(std::string_view name, bool isStatic, NativeFunction getter, NativeFunction setter);
    MemberOptions AddMethod(std::string_view name, bool isStatic, NativeFunction function);
    MemberOptions AddEvent(std::string_view name, NativeFunction locate, NativeFunction raise, Listen listen);
    MemberOptions AddConstructor(NativeFunction function);

    Type& type_;
};

template <class T>
class Description : DescriptionBase {
public:
    using DescriptionBase::DescriptionBase;

    // With the script namespace, if it has one.
    Description& Name(std::string_view name) {
        SetName(name);
        if constexpr (std::is_class_v<T> && std::is_default_constructible_v<T>) {
            type_.create = [] { return ToValue(Make()); };
        }
        return *this;
    }

    template <ObjectType B>
    Description& Base() {
        static_assert(std::is_base_of_v<B, T>);
        type_.base = &TypeOf<B>();
        return *this;
    }

    // Scripts do not see the class. Scene files and calls by name still do.
    Description& Native() {
        type_.scripted = false;
        return *this;
    }

    // Lets scripts make a record or an asset.
    template <class... Args>
    MemberOptions Constructor() {
        return Constructor([](Args... args) { return Make(std::move(args)...); });
    }
    template <class F>
    MemberOptions Constructor(F make) {
        return AddConstructor(detail::Bind<T>(make));
    }

    // `access` is a pointer to a data member, or a lambda that takes the instance and returns a reference.
    template <class Access>
    MemberOptions Field(std::string_view name, Access access) {
        using Held = std::remove_reference_t<std::invoke_result_t<Access, T&>>;
        return Property(name, access, [access](T& self, Held value) { std::invoke(access, self) = std::move(value); })
            .Stored();
    }
    template <class Getter>
    MemberOptions Property(std::string_view name, Getter getter) {
        return AddProperty(name, false, detail::Bind<T>(getter), {});
    }
    template <class Getter, class Setter>
    MemberOptions Property(std::string_view name, Getter getter, Setter setter) {
        return AddProperty(name, false, detail::Bind<T>(getter), detail::Bind<T>(setter));
    }
    template <class F>
    MemberOptions Method(std::string_view name, F method) {
        return AddMethod(name, false, detail::Bind<T>(method));
    }

    // `access` is as for a field, and gives an `Event`.
    template <class Access>
    MemberOptions Event(std::string_view name, Access access) {
        using Held = std::remove_reference_t<std::invoke_result_t<Access, T&>>;
        return DescribeEvent(name, access, static_cast<Held*>(nullptr));
    }

    // `access` takes nothing and returns a reference, usually into a service.
    template <class Access>
    MemberOptions StaticField(std::string_view name, Access access) {
        using Held = std::remove_reference_t<std::invoke_result_t<Access>>;
        return StaticProperty(name, access, [access](Held value) { access() = std::move(value); });
    }
    template <class Getter>
    MemberOptions StaticProperty(std::string_view name, Getter getter) {
        return AddProperty(name, true, detail::Bind<T>(getter), {});
    }
    template <class Getter, class Setter>
    MemberOptions StaticProperty(std::string_view name, Getter getter, Setter setter) {
        return AddProperty(name, true, detail::Bind<T>(getter), detail::Bind<T>(setter));
    }
    // Operators are static methods named "+", "-", "*", "/", "==" and "negate".
    template <class F>
    MemberOptions StaticMethod(std::string_view name, F function) {
        return AddMethod(name, true, detail::Bind<T>(function));
    }

    // For an enumeration. It takes only the numbers that it names, unless it is `Open`, as a set of flags is.
    template <class Enum = T>
    Description& Enumerators(std::initializer_list<std::pair<const char*, Enum>> all) {
        for (const auto& [name, value] : all) type_.enumerators.push_back({name, static_cast<int64_t>(value)});
        return *this;
    }
    Description& Open() {
        type_.isOpen = true;
        return *this;
    }

private:
    template <class... Args>
    static auto Make(Args&&... args) {
        if constexpr (ObjectType<T>) {
            return Create<T>(std::forward<Args>(args)...);
        } else {
            return std::make_shared<T>(std::forward<Args>(args)...);
        }
    }

    template <class Access, class... Args>
    MemberOptions DescribeEvent(std::string_view name, Access access, vantro::Event<Args...>*) {
        using Typed = vantro::Event<Args...>;
        const auto locate = [access](T& self) {
            EventBase& event = std::invoke(access, self);
            return Value(Record{&TypeOf<T>(), {std::shared_ptr<void>(), &event}});
        };
        const auto raise = [access](T& self, Args... args) { std::invoke(access, self).Raise(args...); };
        const auto listen = [](EventBase& event, Function function, bool permanent) {
            using Caller = typename Convert<typename Typed::Handler>::Caller;
            static_cast<Typed&>(event).Add(Caller{function}, function->Identity(), permanent);
        };
        return AddEvent(name, detail::Bind<T>(locate), detail::Bind<T>(raise), listen);
    }
};

// The name that an enumeration's description gives to `value`.
template <class Enum>
std::string EnumName(Enum value) {
    return TypeOf<Enum>().NameOfValue(static_cast<int64_t>(value));
}

}  // namespace vantro
