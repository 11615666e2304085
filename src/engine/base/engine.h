// The owner of all state of one run: a store of services by type. It knows none of them, so it can sit at the bottom.
// Anything that would be a global or a static variable is a service instead, and a test gets a fresh world with each
// Engine. Main thread only.
#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vantro {

class Engine {
public:
    // Becomes the running engine; there is one at a time.
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // First calls `Shutdown()` on the services that have one, while all still exist; then deletes them. Both go from
    // the newest to the oldest, so a service outlives those that asked for it in their constructors.
    ~Engine();

    static Engine& Current();
    static bool IsRunning();

    // Makes the service `T` as an `Actual`, for one that takes arguments or stands behind an interface.
    template <class T, class Actual = T, class... Args>
    Actual& Provide(Args&&... args) {
        auto* service = new Actual(std::forward<Args>(args)...);
        Entry entry{&key<T>, static_cast<T*>(service),
                    [](void* s) { delete static_cast<Actual*>(static_cast<T*>(s)); }};
        if constexpr (requires { service->Shutdown(); }) {
            entry.shutdown = [](void* s) { static_cast<Actual*>(static_cast<T*>(s))->Shutdown(); };
        }
        Add(entry);
        return *service;
    }

    template <class T>
    T* Find() const {
        return static_cast<T*>(Lookup(&key<T>));
    }

private:
    struct Entry {
        const void* key = nullptr;
        void* service = nullptr;
        void (*destroy)(void*) = nullptr;
        void (*shutdown)(void*) = nullptr;
    };

    template <class T>
    static constexpr char key = 0;

    void Add(const Entry& entry);
    void* Lookup(const void* key) const;

    std::vector<Entry> entries_;
    std::unordered_map<const void*, void*> byKey_;
};

[[noreturn]] void FailMissingService(const char* name);

// The running engine's `T`. One with a default constructor is made on first use; any other must have been provided.
template <class T>
T& Service() {
    Engine& engine = Engine::Current();
    if (T* service = engine.Find<T>()) return *service;
    if constexpr (std::is_default_constructible_v<T>) {
        return engine.Provide<T>();
    } else {
        FailMissingService(typeid(T).name());
    }
}

// The running engine's `T` if it has been made; never makes it.
template <class T>
T* FindService() {
    return Engine::IsRunning() ? Engine::Current().Find<T>() : nullptr;
}

}  // namespace vantro
