/*
 * Keeps a list of handlers for each event name and calls them in the order of the list. Signatures
 * are compared as text: a TypedHandler carries its own, and other functions count as taking no
 * arguments. The first handler stands for its whole list, because AddListener lets in only those
 * that match it. Delivery compares that same signature with the one made from the arguments.
 */
#include "core/services/message_table.h"

#include <algorithm>

namespace vantro {
namespace {

struct TypedHandler : Callable {
    Function function;
    std::string signature;

    Values Call(std::span<const Value> arguments) override { return function->Call(arguments); }
};

}  // namespace

Function WithSignature(Function handler, std::string signature) {
    // Null stays null instead of being wrapped, so that SignatureOf can still reject it.
    if (!handler) return nullptr;
    const auto typed = std::make_shared<TypedHandler>();
    typed->function = std::move(handler);
    typed->signature = std::move(signature);
    return typed;
}

void MessageTable::SetEventTable(Entries entries) {
    // Delivery calls each handler without a null test, so nulls are dropped here. A name that had
    // only nulls keeps an empty list.
    for (auto& [name, handlers] : entries) std::erase(handlers, nullptr);
    eventTable_ = std::move(entries);
}

void MessageTable::AddListener(const std::string& eventType, const Function& handler) {
    OnListenerAdding(eventType, handler);
    eventTable_[eventType].push_back(handler);
}

void MessageTable::RemoveListener(const std::string& eventType, const Function& handler) {
    OnListenerRemoving(eventType, handler);
    // OnListenerRemoving accepts an unknown name silently, and operator[] below would create an
    // entry for it.
    if (!HasEventListener(eventType)) return;
    std::vector<Function>& handlers = eventTable_[eventType];
    const auto last = std::ranges::find(handlers.rbegin(), handlers.rend(), handler->Identity(), &Callable::Identity);
    // The base of a reverse iterator lies one past its element, so the next one's base is the
    // element itself. Removing A from A, B, A erases index 2 and leaves A, B.
    if (last != handlers.rend()) handlers.erase(std::next(last).base());
    OnListenerRemoved(eventType);
}

void MessageTable::OnListenerAdding(const std::string& eventType, const Function& listenerBeingAdded) {
    // Taken first, so that a null handler throws before the next line can create an entry for the
    // name.
    const std::string signature = SignatureOf(listenerBeingAdded);
    const std::vector<Function>& handlers = eventTable_[eventType];
    if (handlers.empty() || SignatureOf(handlers.front()) == signature) return;
    throw ListenerException(
        "Attempting to add listener with inconsistent signature for event type {}. Current listeners have type {} and "
        "listener being added has type {}",
        eventType, SignatureOf(handlers.front()), signature);
}

void MessageTable::OnListenerRemoving(const std::string& eventType, const Function& listenerBeingRemoved) const {
    if (!HasEventListener(eventType)) return;
    const std::vector<Function>& handlers = eventTable_.at(eventType);
    if (handlers.empty()) {
        throw ListenerException(
            "Attempting to remove listener with for event type \"{}\" but current listener is null.", eventType);
    }
    if (SignatureOf(handlers.front()) == SignatureOf(listenerBeingRemoved)) return;
    throw ListenerException(
        "Attempting to remove listener with inconsistent signature for event type {}. Current listeners have type {} "
        "and listener being removed has type {}",
        eventType, SignatureOf(handlers.front()), SignatureOf(listenerBeingRemoved));
}

void MessageTable::OnListenerRemoved(const std::string& eventType) {
    const auto entry = eventTable_.find(eventType);
    // With the entry gone, HasEventListener turns false and the name can take handlers of another
    // signature.
    if (entry != eventTable_.end() && entry->second.empty()) eventTable_.erase(entry);
}

std::string MessageTable::SignatureOf(const Function& handler) {
    if (!handler) throw ListenerException("A listener must be a function, not nil");
    const auto* typed = dynamic_cast<const TypedHandler*>(handler.get());
    // This is the text "Callback", the same as for a typed handler without arguments, so both
    // kinds can share a name.
    return typed ? typed->signature : HandlerSignature<>();
}

bool MessageTable::DeliverValues(const std::string& eventType, const std::string& signature,
                                 const Values& arguments) const {
    // No entry means that nobody listens, which counts as delivered.
    if (!HasEventListener(eventType)) return true;
    // A copy, because a handler may add or remove listeners during the loop, which would
    // invalidate iterators into the stored list.
    const std::vector<Function> handlers = eventTable_.at(eventType);
    if (handlers.empty() || SignatureOf(handlers.front()) != signature) return false;
    for (const Function& handler : handlers) handler->Call(arguments);
    return true;
}

}  // namespace vantro
