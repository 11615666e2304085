// A list of handlers. Raising calls those that were listed when it began, in the order added, so a handler may add
// and remove others, or destroy the event's owner. An error in a handler reaches whoever raised the event.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/reflect/object.h"

namespace vantro {

class EventBase {
public:
    // Removes the last handler added with this key or owner.
    void Remove(const void* key);
    // Removes all but the permanent handlers, which a scene has wired.
    void Clear();
    size_t Count() const;

protected:
    struct Listener {
        std::shared_ptr<const void> handler;
        const void* key = nullptr;
        Ref<Object> owner;
        bool permanent = false;

        bool HasExpired() const { return owner.Identity() && !owner; }
    };
    using Listeners = std::vector<Listener>;

    void Append(Listener listener);

    // Never changed in place, so that raising needs no copy.
    std::shared_ptr<const Listeners> listeners_;

private:
    Listeners Living() const;
};

template <class... Args>
class Event : public EventBase {
public:
    using Handler = std::function<void(Args...)>;

    // The handler goes when `owner` is destroyed, so it may capture `this`. The owner is also its key.
    void Add(Object& owner, Handler handler) { Append({Share(std::move(handler)), &owner, &owner}); }

    void Add(Handler handler, const void* key = nullptr, bool permanent = false) {
        Append({Share(std::move(handler)), key, nullptr, permanent});
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const Listeners> listeners = listeners_;
        if (!listeners) return;
        for (const Listener& listener : *listeners) {
            if (!listener.HasExpired()) (*static_cast<const Handler*>(listener.handler.get()))(args...);
        }
    }

private:
    static std::shared_ptr<const void> Share(Handler handler) { return std::make_shared<Handler>(std::move(handler)); }
};

}  // namespace vantro
