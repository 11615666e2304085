// Turns a function, a pointer to a member or a lambda into a `NativeFunction`, and a `Function` into a C++ callback.
#pragma once

#include <array>
#include <functional>
#include <new>

#include "engine/base/error.h"
#include "engine/reflect/convert.h"

namespace vantro {
namespace detail {

// A list that a function changes in place: the caller's table gets the changes when the call is over.
template <class List>
class EditedList {
public:
    explicit EditedList(const Value& source) : source_(source), list_(Convert<List>::From(source)) {}
    ~EditedList() {
        const Table* table = source_.If<Table>();
        Guarded([&] {
            for (size_t i = 0; table && i < list_.size(); ++i) (*table)->Set(ToValue(i + 1), ToValue(list_[i]));
        });
    }
    operator List&() { return list_; }

private:
    const Value& source_;
    List list_;
};

template <class Parameter>
decltype(auto) Take(const Value& value) {
    using Plain = std::remove_cvref_t<Parameter>;
    if constexpr (Convert<Plain>::shape.kind == Kind::List && std::is_same_v<Parameter, Plain&>) {
        return EditedList<Plain>(value);
    } else {
        return Convert<Plain>::From(value);
    }
}

template <class Result, class... Parameters>
struct Signature {
    using Returned = Result;
    static constexpr std::array<const Shape*, sizeof...(Parameters)> shapes{
        &Convert<std::remove_cvref_t<Parameters>>::shape...};

    template <class F, size_t... index>
    static Value Invoke(const F& function, [[maybe_unused]] const Value* arguments, std::index_sequence<index...>) {
        if constexpr (std::is_void_v<Result>) {
            std::invoke(function, Take<Parameters>(arguments[index])...);
            return {};
        } else {
            return ToValue(std::invoke(function, Take<Parameters>(arguments[index])...));
        }
    }

    template <class F>
    static Value Thunk(const NativeFunction::Target& target, const Value* arguments) {
        const F& function = *std::launder(reinterpret_cast<const F*>(target.bytes));
        return Invoke(function, arguments, std::index_sequence_for<Parameters...>());
    }

    template <class F>
    static NativeFunction Bind(F function) {
        static_assert(sizeof(F) <= sizeof(NativeFunction::Target) && std::is_trivially_copy_constructible_v<F>,
                      "A described lambda may capture no more than one pointer to a member");
        NativeFunction native{&Thunk<F>, {}, &Convert<std::remove_cvref_t<Result>>::shape, shapes};
        new (native.target.bytes) F(function);
        return native;
    }
};

// The signature of a function or a lambda, or of a member of `Self` with the instance as its first parameter.
template <class Self, class R, class... P>
Signature<R, P...> SignatureOf(R (*)(P...));
template <class Self, class R, class C, class... P>
Signature<R, Self&, P...> SignatureOf(R (C::*)(P...));
template <class Self, class R, class C, class... P>
Signature<R, Self&, P...> SignatureOf(R (C::*)(P...) const);
template <class Self, class M, class C>
requires(!std::is_function_v<M>) Signature<M&, Self&> SignatureOf(M C::*);
template <class R, class C, class... P>
Signature<R, P...> LambdaSignature(R (C::*)(P...) const);
template <class Self, class F>
auto SignatureOf(F) -> decltype(LambdaSignature(&F::operator()));

template <class Self, class F>
NativeFunction Bind(F function) {
    return decltype(SignatureOf<Self>(function))::Bind(function);
}

}  // namespace detail

// Picks one of a class's overloads: `Overload<void(float)>(&Camera::Zoom)`.
template <class Signature, class Class>
constexpr auto Overload(Signature Class::*member) {
    return member;
}
template <class Signature>
constexpr auto Overload(Signature* function) {
    return function;
}

template <class Result, class... Args>
struct Convert<std::function<Result(Args...)>> {
    using Callback = std::function<Result(Args...)>;

    // A `Function` as a C++ callback. It is a named type, so that `To` can give the same function back.
    struct Caller {
        Function function;

        Result operator()(Args... args) const {
            [[maybe_unused]] const Value result = Call(function, args...);
            if constexpr (!std::is_void_v<Result>) {
                return result.IsNil() ? Result{} : FromValue<Result>(result, "The callback's result");
            }
        }
    };

    // A C++ callback as a `Function`.
    struct Wrapper : Callable {
        Callback callback;

        explicit Wrapper(Callback wrapped) : callback(std::move(wrapped)) {}
        Values Call(std::span<const Value> arguments) override {
            Member member{.name = "callback", .kind = MemberKind::Method, .isStatic = true};
            member.overloads.push_back(detail::Bind<void>([this](Args... args) { return callback(args...); }));
            return {member.Call(arguments)};
        }
    };

    static constexpr Shape shape{Kind::Function, true};
    static Value To(const Callback& callback) {
        if (const auto* caller = callback.template target<Caller>()) return Value(caller->function);
        return callback ? Value(Function(std::make_shared<Wrapper>(callback))) : Value();
    }
    static Callback From(const Value& value) {
        return value.IsNil() ? Callback() : Callback(Caller{*value.If<Function>()});
    }
};

}  // namespace vantro
