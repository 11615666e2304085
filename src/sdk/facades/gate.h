// The one gate between the game and the SDK. Where there is no SDK an operation does nothing, and answers false, 0,
// the empty text or nothing.
#pragma once

#include "engine/reflect/describe.h"
#include "sdk/adapters/adapters.h"

namespace vantro {

// A phone whose run has Java.
bool HasSdk();

template <class Operation, class... Args>
auto Gated(Operation operation, Args&&... args) {
    using Result = std::invoke_result_t<Operation, Args...>;
    return HasSdk() ? operation(std::forward<Args>(args)...) : Result();
}

// Describes a facade's operation that only scripts use, and that only passes through the gate.
template <class Facade, class Result, class... Args>
void Forward(Description<Facade>& type, std::string_view name, SdkCall<Result(Args...)> call) {
    type.Method(name, [call](Facade&, Args... args) { return Gated(call, std::move(args)...); });
}

}  // namespace vantro
