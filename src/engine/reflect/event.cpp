/*
 * Edits the handler list by copying the handlers whose owners still live, changing the copy and
 * putting it in place of the shared one, so a raise under way keeps the list it began with.
 */
#include "engine/reflect/event.h"

#include <algorithm>

namespace vantro {

EventBase::Listeners EventBase::Living() const {
    Listeners living;
    if (listeners_) std::ranges::remove_copy_if(*listeners_, std::back_inserter(living), &Listener::HasExpired);
    return living;
}

void EventBase::Append(Listener listener) {
    Listeners listeners = Living();
    listeners.push_back(std::move(listener));
    listeners_ = std::make_shared<const Listeners>(std::move(listeners));
}

void EventBase::Remove(const void* key) {
    Listeners listeners = Living();
    const auto last = std::ranges::find(listeners.rbegin(), listeners.rend(), key, &Listener::key);
    if (last == listeners.rend()) return;
    // A reverse iterator's `base()` lies one past its element, so stepping on first yields the
    // found handler itself.
    listeners.erase(std::next(last).base());
    listeners_ = std::make_shared<const Listeners>(std::move(listeners));
}

void EventBase::Clear() {
    Listeners listeners = Living();
    std::erase_if(listeners, [](const Listener& listener) { return !listener.permanent; });
    listeners_ = std::make_shared<const Listeners>(std::move(listeners));
}

size_t EventBase::Count() const {
    return Living().size();
}

}  // namespace vantro
