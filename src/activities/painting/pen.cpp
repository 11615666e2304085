/*
 * Builds the geometry of a pen's marks in pixels and hands it to the immediate renderer. A solid
 * line is two round ends and a rectangle between them; a row of stamps is gathered into one list
 * of quads. Bounds decide whether a mark is drawn at all and never cut one short.
 */
#include "activities/painting/pen.h"

#include <algorithm>
#include <vector>

#include "activities/painting/canvas_space.h"

namespace vantro {
namespace {

// A round end is a fan of wedges of this angle, in radians; the first and the last overlap.
constexpr float wedgeAngle = 0.2f;
// 33 wedges of 0.2 make 6.6 radians, just over the 6.28 of a full circle. If either number
// changes, the product must stay above that, or the ends show a gap.
constexpr int wedgeCount = 33;
constexpr Vector2 middleOfShape{0.5f, 0.5f};

// A step that would need more spreads this many over its length, so that its cost is bounded.
constexpr int mostStamps = 4096;

Rect Around(Vector2 center, Vector2 size) {
    return Rect::FromCorners(center - size / 2.0f, center + size / 2.0f);
}

Vector2 Spoke(int index, float radius) {
    const float angle = static_cast<float>(index - 1) * wedgeAngle;
    return Vector2(std::sin(angle), std::cos(angle)) * radius;
}

}  // namespace

void Pen::DrawLine(Immediate& target, Vector2 from, Vector2 to, const Color& color) const {
    const float radius = shape ? StampSize().x / 2 : scale;
    // Equal points have no direction to normalise below.
    if (from == to || !Reaches({to.x - radius, to.y - radius, radius, radius})) return;
    const auto vertex = [&](Vector2 position) { return ImmediateVertex{position, middleOfShape, color}; };

    std::vector<ImmediateVertex> ends;
    for (int i = 0; i < wedgeCount; ++i) {
        const Vector2 first = Spoke(i, radius), second = Spoke(i + 1, radius);
        // The points of both ends share one list. The line's outline is convex, so a triangle
        // between any of them stays inside it.
        for (const Vector2& end : {from, to}) {
            ends.insert(ends.end(), {vertex(end), vertex(end + first), vertex(end + second)});
        }
    }
    target.DrawStrip(ends, material);

    const Vector2 along = Normalized(to - from);
    // From (10, 10) to (30, 10) with radius 4, the side is (0, 4) and the corners run (10, 14),
    // (10, 6), (30, 6), (30, 14), in order around the edge.
    const Vector2 side = Vector2(-along.y, along.x) * radius;
    const ImmediateVertex body[] = {vertex(from + side), vertex(from - side), vertex(to - side), vertex(to + side)};
    target.DrawQuads(body, material);
}

void Pen::DrawStamps(Immediate& target, Vector2 from, Vector2 to, float spacing) const {
    if (!shape) return;
    const Vector2 size = StampSize();
    const float length = glm::distance(from, to);
    const float wantedStep = std::min(size.x, size.y) * spacing;
    // Written as a negation so that a NaN is turned away along with zero and negative steps.
    if (!(wantedStep > 0)) return;
    // A length of 8192 with a wanted step of 1 is drawn with a step of 2.
    const float step = std::max(wantedStep, length / mostStamps);

    std::vector<ImmediateVertex> quads;
    // Stops short of `to`, which is where the next step of the stroke puts its first stamp.
    for (int i = 0; static_cast<float>(i) * step < length && i < mostStamps; ++i) {
        const Rect stamp = Around(Lerp(from, to, static_cast<float>(i) * step / length), size);
        if (!Reaches(stamp)) continue;
        const Vector2 min = stamp.Min(), max = stamp.Max();
        // Pixel y grows downwards and texture v upwards, so the smaller y takes v = 1.
        quads.insert(quads.end(), {{min, {0, 1}}, {{max.x, min.y}, {1, 1}}, {max, {1, 0}}, {{min.x, max.y}, {0, 0}}});
    }
    if (!quads.empty()) target.DrawQuads(quads, material, shape);
}

void Pen::DrawStamp(Immediate& target, Vector2 center) const {
    if (!shape) return;
    const Rect stamp = Around(center, StampSize());
    if (Reaches(stamp)) target.DrawTexture(stamp, *shape, &material);
}

Vector2 Pen::StampSize() const {
    // Needs a shape; callers check for one first.
    return SizeOf(*shape) * scale;
}

bool Pen::Reaches(const Rect& mark) const {
    return !bounds || (glm::all(glm::greaterThan(mark.Max(), bounds->Min())) &&
                       glm::all(glm::lessThan(mark.Min(), bounds->Max())));
}

}  // namespace vantro
