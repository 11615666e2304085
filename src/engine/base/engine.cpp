/*
 * Keeps every service in two places that must change together: a vector in order of creation,
 * which drives the teardown, and a map from type key to pointer, which answers lookups.
 */
#include "engine/base/engine.h"

#include "engine/base/error.h"
#include "engine/base/log.h"

namespace vantro {
namespace {

Engine* running = nullptr;

}  // namespace

Engine::Engine() {
    if (running) throw Error("An engine is already running");
    running = this;
    Provide<Log>();  // First, so that it can take the last words of all the others.
}

Engine::~Engine() {
    for (size_t i = entries_.size(); i-- > 0;) {
        // A copy, taken by index, because a `Shutdown()` may make further services and so
        // reallocate the vector.
        const Entry entry = entries_[i];
        if (entry.shutdown) Guarded([&] { entry.shutdown(entry.service); });
    }
    while (!entries_.empty()) {
        const Entry entry = entries_.back();
        // Leaves both stores before it is deleted, so a destructor that looks for its own type
        // with `FindService` gets null, not a half-destroyed object.
        entries_.pop_back();
        byKey_.erase(entry.key);
        entry.destroy(entry.service);
    }
    running = nullptr;
}

Engine& Engine::Current() {
    if (!running) throw Error("No engine is running");
    return *running;
}

bool Engine::IsRunning() {
    return running != nullptr;
}

// Owns the service from here on: for a duplicate key the newcomer is deleted and the first one
// stays.
void Engine::Add(const Entry& entry) {
    if (!byKey_.emplace(entry.key, entry.service).second) {
        entry.destroy(entry.service);
        throw Error("A service was provided twice");
    }
    entries_.push_back(entry);
}

void* Engine::Lookup(const void* key) const {
    const auto found = byKey_.find(key);
    return found == byKey_.end() ? nullptr : found->second;
}

void FailMissingService(const char* name) {
    throw Error("The service {} has not been provided", name);
}

}  // namespace vantro
