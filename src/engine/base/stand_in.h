// Puts a stand-in into a place for as long as it lives, and then gives the place back what it held before: the disk
// that a test records, the store in which an asset's names are looked for first.
#pragma once

#include <utility>

namespace vantro {

// `Place` is a `Value`, or an atomic one, which is swapped in one step.
template <class Place, class Value>
class [[nodiscard]] StandIn {
public:
    StandIn(Place& place, Value standIn) : place_(place), previous_(Exchange(place, std::move(standIn))) {}
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    ~StandIn() { place_ = std::move(previous_); }

private:
    static Value Exchange(Place& place, Value value) {
        if constexpr (requires { place.exchange(value); }) {
            return place.exchange(value);
        } else {
            return std::exchange(place, std::move(value));
        }
    }

    Place& place_;
    Value previous_;
};

}  // namespace vantro
