// Lists of handlers by event name: what the app's message bus and an object's private one have in common.
//
// All handlers of one name take the same arguments. A script's function counts as taking none; native code makes its
// handlers with `MakeHandler` and keeps them in order to remove them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/reflect/describe.h"

namespace vantro {

// "Callback", "Callback<integer, text>".
template <class... Args>
std::string HandlerSignature() {
    const std::vector<std::string> names{NameOf(Convert<std::decay_t<Args>>::shape)...};
    return names.empty() ? "Callback" : fmt::format("Callback<{}>", fmt::join(names, ", "));
}

Function WithSignature(Function handler, std::string signature);

template <class... Args>
Function MakeHandler(std::function<void(std::type_identity_t<Args>...)> handler) {
    return WithSignature(FromValue<Function>(ToValue(std::move(handler))), HandlerSignature<Args...>());
}

struct ListenerException : Error {
    using Error::Error;
};

class MessageTable {
public:
    using Entries = std::map<std::string, std::vector<Function>>;

    const Entries& EventTable() const { return eventTable_; }
    void SetEventTable(Entries entries);

    // These raise a `ListenerException` for a handler that does not match the name's others.
    void AddListener(const std::string& eventType, const Function& handler);
    void RemoveListener(const std::string& eventType, const Function& handler);  // Its last occurrence.
    bool HasEventListener(const std::string& eventType) const { return eventTable_.contains(eventType); }

    // The steps of adding and removing.
    void OnListenerAdding(const std::string& eventType, const Function& listenerBeingAdded);
    void OnListenerRemoving(const std::string& eventType, const Function& listenerBeingRemoved) const;
    void OnListenerRemoved(const std::string& eventType);

protected:
    // Calls the handlers that were listed when it began. False, with none called, when the name has an entry but no
    // handlers that take these arguments.
    template <class... Args>
    bool Deliver(const std::string& eventType, const Args&... args) const {
        return DeliverValues(eventType, HandlerSignature<const Args...>(), {ToValue(args)...});
    }

    static std::string SignatureOf(const Function& handler);

    Entries eventTable_;

private:
    bool DeliverValues(const std::string& eventType, const std::string& signature, const Values& arguments) const;
};

}  // namespace vantro
