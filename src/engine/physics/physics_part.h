// The base of colliders, bodies and joints: a component that its physics finds in a list for as long as it is enabled.
#pragma once

#include <vector>

#include "engine/scene/game_object.h"

namespace vantro {

template <class Part>
class PhysicsPart : public Component {
public:
    // In the order in which they were enabled.
    static const std::vector<Part*>& AllEnabled() { return Service<List>().parts; }

protected:
    void OnEnable() override { Service<List>().parts.push_back(static_cast<Part*>(this)); }
    void OnDisable() override { std::erase(Service<List>().parts, static_cast<Part*>(this)); }

private:
    struct List {
        std::vector<Part*> parts;
    };
};

// Both libraries assume numbers of a sane size; anything else that a script has set takes no part in physics.
inline bool IsSane(const Vector3& vector) {
    constexpr float farthest = 1e5f;
    return glm::all(glm::lessThan(glm::abs(vector), Vector3(farthest)));
}

}  // namespace vantro
