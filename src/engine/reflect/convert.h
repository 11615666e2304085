// How each C++ type becomes a `Value` and back. `Convert<T>` has its `shape`, `To`, and `From`, which trusts that the
// value fits the shape.
//
// In a described signature, `T&` is an object or record that must be given. `Ref<T>`, `T*`, `std::shared_ptr<T>`,
// `std::optional<T>`, `std::function`, `Function` and `Table` may be nil. A record passed as `T&` or
// `std::shared_ptr<T>` is the caller's own; passed any other way it is copied.
#pragma once

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/reflect/type.h"

namespace vantro {

// As a last parameter: all remaining arguments. As a result: several results.
struct Many {
    Values values;
};

template <class T>
concept ObjectType = std::is_base_of_v<Object, T>;

// The shape arrives by value, so only the copy admits nil and the shape it was made from still
// refuses it.
constexpr Shape Nullable(Shape shape) {
    shape.nullable = true;
    return shape;
}

// Whatever has no conversion of its own is a record.
template <class T>
struct Convert {
    // Pointers to anything but objects, such as `int*`, match no specialisation and stop here.
    static_assert(std::is_class_v<T>, "This type cannot be described");
    static constexpr Shape shape{Kind::Record, false, &TypeOf<T>};
    static Value To(T record) { return Value(Record{&TypeOf<T>(), std::make_shared<T>(std::move(record))}); }
    // The reference leads into the record that the value holds, so writing through it changes that
    // record for everyone who shares it.
    static T& From(const Value& value) { return *static_cast<T*>(value.If<Record>()->data.get()); }
};

// Decaying picks the conversion: the literal "abc" is an array of four chars, decays to `const
// char*` and so becomes text.
template <class T>
Value ToValue(T&& value) {
    return Convert<std::decay_t<T>>::To(std::forward<T>(value));
}

// Raises an `Error` that begins with `what` when the value is no `T`.
template <class T>
T FromValue(const Value& value, std::string_view what = "The value") {
    // This must come before `From`, which casts and dereferences without looking.
    RequireFit(Convert<T>::shape, value, what);
    return Convert<T>::From(value);
}

// The record itself as a value, not a copy; it must outlive the value.
template <class T>
Value Borrow(T& record) {
    using Plain = std::remove_const_t<T>;
    // A shared pointer built on an empty owner points at the record but counts nothing and deletes
    // nothing. The constness is dropped, so whoever receives the value can write to the record.
    return Value(Record{&TypeOf<Plain>(), {std::shared_ptr<void>(), const_cast<Plain*>(&record)}});
}

// The first result, or nil. `function` is taken by value, as it may let go of itself while it runs.
template <class... Args>
Value Call(Function function, Args&&... args) {
    const Values results = function->Call(std::initializer_list<Value>{ToValue(std::forward<Args>(args))...});
    return results.empty() ? Value() : results.front();
}

template <>
struct Convert<void> {
    static constexpr Shape shape{Kind::Void};
};

template <>
struct Convert<Value> {
    static constexpr Shape shape{Kind::Any, true};
    static Value To(const Value& value) { return value; }
    static const Value& From(const Value& value) { return value; }
};

template <>
struct Convert<Many> {
    static constexpr Shape shape{Kind::Many, true};
    static Value To(Many many) { return Value(std::move(many.values)); }
    static Many From(const Value& value) { return {value.Items()}; }
};

// `bool` is an integral type too; without this full specialisation it would travel as an integer.
template <>
struct Convert<bool> {
    static constexpr Shape shape{Kind::Bool};
    static Value To(bool value) { return Value(value); }
    static bool From(const Value& value) { return *value.If<bool>(); }
};

template <std::integral T>
struct Convert<T> {
    // The range is that of T, cut to what an `int64_t` can hold: `uint8_t` gives 0 to 255, while
    // the top of `uint64_t` falls to INT64_MAX. The narrowing cast in `From` loses nothing as long
    // as the value was checked against it.
    static constexpr Shape shape{.kind = Kind::Integer,
                                 .min = std::numeric_limits<T>::min(),
                                 .max = std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX)};
    static Value To(T value) { return Value(static_cast<int64_t>(value)); }
    static T From(const Value& value) { return static_cast<T>(value.Integer()); }
};

template <std::floating_point T>
struct Convert<T> {
    // Both widths are held as a double; only the kind in the shape keeps them apart.
    static constexpr Shape shape{std::is_same_v<T, float> ? Kind::Float : Kind::Double};
    static Value To(T value) { return Value(static_cast<double>(value)); }
    static T From(const Value& value) { return static_cast<T>(value.Number()); }
};

template <class T>
requires std::is_enum_v<T>
struct Convert<T> {
    // An enumeration borrows the range of its underlying type, so one based on `uint8_t` spans 0
    // to 255 whatever it names. `&TypeOf<T>` is only an address, which keeps the shape a constant
    // and leaves fetching the type to whoever calls it.
    static constexpr Shape number = Convert<std::underlying_type_t<T>>::shape;
    static constexpr Shape shape{Kind::Enum, false, &TypeOf<T>, nullptr, number.min, number.max};
    static Value To(T value) { return Value(static_cast<int64_t>(value)); }
    static T From(const Value& value) { return static_cast<T>(value.Integer()); }
};

// This takes strings, views and literals. `nullptr` is kept out because it could pass for a `const
// char*`, and a view must not be made from null. `From` refers to the value's own text, so a
// `std::string_view` taken from it lasts no longer than that text.
template <class T>
requires std::is_convertible_v<T, std::string_view> &&(!std::is_null_pointer_v<T>)struct Convert<T> {
    static constexpr Shape shape{Kind::Text};
    static Value To(std::string_view text) { return Value(std::string(text)); }
    static const std::string& From(const Value& value) { return value.Text(); }
};

template <>
struct Convert<Bytes> {
    // Bytes travel in the same string storage as text, and only the kind tells them apart.
    static constexpr Shape shape{Kind::Bytes};
    static Value To(const Bytes& bytes) { return Value(std::string(AsText(bytes))); }
    static Bytes From(const Value& value) { return {value.Text().begin(), value.Text().end()}; }
};

template <ObjectType T>
struct Convert<T> {
    static constexpr Shape shape{Kind::Object, false, &TypeOf<T>};
    static Value To(const T& object) {
        // An object that is no longer alive turns into nil, so a pointer or `Ref` to it does as
        // well.
        return object.IsAlive() ? Value(Ref<Object>(const_cast<T*>(&object))) : Value();
    }
    static T& From(const Value& value) {
        // The cast below is unchecked and relies on the shape having matched T itself. The
        // assertion sits in the body, so it is tested only for classes that are actually taken
        // from a value.
        static_assert(std::is_same_v<T, typename detail::Described<T>::type>, "The class needs its own Describe");
        return static_cast<T&>(**value.If<Ref<Object>>());
    }
};

template <ObjectType T>
struct Convert<T*> {
    using Pointee = Convert<std::remove_const_t<T>>;
    static constexpr Shape shape = Nullable(Pointee::shape);
    static Value To(const T* object) { return object ? Pointee::To(*object) : Value(); }
    static T* From(const Value& value) { return value.IsNil() ? nullptr : &Pointee::From(value); }
};

// The shape and `To` are the pointer's; only the way back differs, by wrapping the pointer in a
// `Ref`.
template <class T>
struct Convert<Ref<T>> : Convert<T*> {
    static Ref<T> From(const Value& value) { return Convert<T*>::From(value); }
};

template <class T>
struct Convert<std::shared_ptr<T>> {
    static constexpr Shape shape = Nullable(Convert<T>::shape);
    static Value To(std::shared_ptr<T> record) { return Value(Record{&TypeOf<T>(), std::move(record)}); }
    // The result shares the record instead of copying it, and keeps it alive. That does not hold
    // for a record from `Borrow`, which has no owner to share, so such a pointer must not outlast
    // the record.
    static std::shared_ptr<T> From(const Value& value) {
        return value.IsNil() ? nullptr : std::static_pointer_cast<T>(value.If<Record>()->data);
    }
};

template <class T>
struct Convert<std::optional<T>> {
    static constexpr Shape shape = Nullable(Convert<T>::shape);
    static Value To(const std::optional<T>& optional) { return optional ? ToValue(*optional) : Value(); }
    static std::optional<T> From(const Value& value) {
        // Nil has to be caught before the inner `From`, which may dereference. An optional that
        // holds a null pointer also becomes nil, and so comes back empty.
        if (value.IsNil()) return std::nullopt;
        return Convert<T>::From(value);
    }
};

template <class T>
struct Convert<std::vector<T>> {
    static constexpr Shape shape{Kind::List, false, nullptr, &Convert<T>::shape};
    static Value To(const std::vector<T>& list) {
        Values items;
        items.reserve(list.size());
        for (const T& item : list) items.push_back(ToValue(item));
        return Value(std::move(items));
    }
    static std::vector<T> From(const Value& value) {
        std::vector<T> list;
        // Items are checked one at a time, so unlike most conversions this one can raise an
        // `Error` itself, and the partly built list is then dropped.
        for (const Value& item : value.Items()) list.push_back(FromValue<T>(item, "An item"));
        return list;
    }
};

template <class T>
struct Convert<std::map<std::string, T>> {
    static constexpr Shape shape{Kind::Map, false, nullptr, &Convert<T>::shape};
    static Value To(const std::map<std::string, T>& map) {
        Value::Entries entries;
        for (const auto& [key, item] : map) entries.emplace_back(key, ToValue(item));
        return Value(std::move(entries));
    }
    static std::map<std::string, T> From(const Value& value) {
        std::map<std::string, T> map;
        // The key serves as the start of the error message, so a bad entry is reported by name. If
        // a key occurs twice, `emplace` keeps the first entry.
        for (const auto& [key, item] : value.KeyValues()) map.emplace(key, FromValue<T>(item, key));
        return map;
    }
};

// Values that are held as they are.
template <class T, Kind kind>
struct ConvertHeld {
    static constexpr Shape shape{kind, true};
    static Value To(T held) { return Value(std::move(held)); }
    static T From(const Value& value) { return value.IsNil() ? nullptr : *value.If<T>(); }
};
template <>
struct Convert<Function> : ConvertHeld<Function, Kind::Function> {};
template <>
struct Convert<Table> : ConvertHeld<Table, Kind::Table> {};
template <>
struct Convert<const Type*> : ConvertHeld<const Type*, Kind::Type> {};

// Unlike `const Type*`, a type taken by reference may not be nil. The value holds only its
// address, so the type must outlive it.
template <>
struct Convert<Type> {
    static constexpr Shape shape{Kind::Type};
    static Value To(const Type& type) { return Value(&type); }
    static const Type& From(const Value& value) { return **value.If<const Type*>(); }
};

}  // namespace vantro
