// The kinds of callback that the touch components offer beyond a plain `Event`.
#pragma once

#include "engine/reflect/describe.h"

namespace vantro {

// An event whose script listeners have a say: one that returns false refuses.
template <class... Args>
class Veto : public Event<Args...> {
public:
    // Asks every listener.
    bool Allows(Args... args) const {
        const auto listeners = this->listeners_;
        if (!listeners) return true;
        bool allowed = true;
        for (const auto& listener : *listeners) {
            if (listener.HasExpired()) continue;
            const auto& handler = *static_cast<const typename Event<Args...>::Handler*>(listener.handler.get());
            const Value answer = Call(FromValue<Function>(ToValue(handler)), args...);
            if (answer.If<bool>() && !*answer.If<bool>()) allowed = false;
        }
        return allowed;
    }
};

// A name by which scripts may make a callback from a function. Events take functions as they are, so that is what it
// gives back.
template <class T>
void DescribeCallbackType(Description<T>& type, std::string_view name) {
    type.Name(name).Constructor([](Function function) { return function; });
}

}  // namespace vantro
