#include "engine/ui/canvas/smooth_rim.h"

#include <algorithm>
#include <vector>

namespace vantro {
namespace {

constexpr float halfPixel = 0.5f;
// In pixels. A shorter edge has no direction to speak of.
constexpr float shortestEdge = 0.01f;
// Keeps the tip of a corner that is sharper than a right angle from shooting far out.
constexpr float leastOpening = 0.5f;

// Without the repeats of a sharp corner.
std::vector<UiVertex> OutlineOf(const UiMesh& fan) {
    const auto coincide = [](const UiVertex& a, const UiVertex& b) {
        return glm::distance(Vector2(a.position), Vector2(b.position)) < shortestEdge;
    };
    std::vector<UiVertex> outline(fan.vertices.begin() + 1, fan.vertices.end());
    outline.erase(std::unique(outline.begin(), outline.end(), coincide), outline.end());
    if (outline.size() > 1 && coincide(outline.front(), outline.back())) outline.pop_back();
    return outline;
}

// The move of a corner that takes both of its edges one pixel away from `middle`.
Vector2 OutwardStep(Vector2 before, Vector2 corner, Vector2 after, Vector2 middle) {
    const auto normal = [&](Vector2 edge) {
        const Vector2 across = Normalized(Vector2(-edge.y, edge.x));
        return glm::dot(across, corner - middle) < 0 ? -across : across;
    };
    const Vector2 first = normal(corner - before), second = normal(after - corner);
    return (first + second) / std::max(1 + glm::dot(first, second), leastOpening);
}

}  // namespace

void SmoothRim(UiMesh& fan) {
    if (fan.vertices.empty()) return;
    const std::vector<UiVertex> outline = OutlineOf(fan);
    const auto count = static_cast<uint32_t>(outline.size());
    if (count < 3) return;

    const Vector2 middle(fan.vertices.front().position);
    const auto at = [&](uint32_t index) { return Vector2(outline[index % count].position); };
    fan.vertices.resize(1);
    fan.indices.clear();
    for (uint32_t i = 0; i < count; ++i) {
        const Vector3 step(OutwardStep(at(i + count - 1), at(i), at(i + 1), middle) * halfPixel, 0);
        UiVertex solid = outline[i], faded = outline[i];
        solid.position -= step;
        faded.position += step;
        faded.color.a = 0;
        fan.vertices.insert(fan.vertices.end(), {solid, faded});

        const uint32_t own = 1 + 2 * i, next = 1 + 2 * ((i + 1) % count);
        fan.AddTriangle(0, own, next);
        fan.AddTriangle(own, own + 1, next + 1);
        fan.AddTriangle(own, next + 1, next);
    }
}

}  // namespace vantro
