// A decoration's mesh: one fan of triangles, which the shader "Charm" rounds off. The fan goes on beyond the outline,
// for a smooth edge and a shadow. A vertex's u is 0 along the top and 1 on the outline, and its v is the plumpness.
//
//     {"corners": 16, "plump": 1}
//
//     "corners"  a regular polygon of radius 1, with every second corner at the radius "notch" if that is given
//     "outline"  in place of that: [[x, y], …], clockwise, each point in plain sight of the origin
//     "blunt"    the share of each side that is cut off at its corners
//     "plump"    1 is as round as a ball, 0 a flat plate with a bevel
//     "hole"     the size of a hole in the middle, as a share of the outline
#include "engine/base/math.h"
#include "generators/recipe.h"

namespace vantro::generators {
namespace {

constexpr float skirt = 1.5f;  // The u at which the mesh ends.

using Points = std::vector<Vector2>;

Points ReadOutline(const Recipe& recipe) {
    Points points;
    for (const auto& [x, y] : recipe.Get("outline", std::vector<std::array<float, 2>>())) points.emplace_back(x, y);
    const int corners = recipe.Get("corners", 0);
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * pi * static_cast<float>(i) / static_cast<float>(corners);
        points.push_back(Vector2(std::sin(angle), std::cos(angle)) * (i % 2 ? recipe.Get("notch", 1.0f) : 1));
    }
    if (points.size() < 3) throw Error("An outline needs three points");
    return points;
}

Points Blunted(const Points& points, float share) {
    Points blunted;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2& next = points[(i + 1) % points.size()];
        blunted.insert(blunted.end(), {Lerp(points[i], next, share), Lerp(next, points[i], share)});
    }
    return blunted;
}

class CharmMesh {
public:
    CharmMesh(Points outline, float plump) : outline_(std::move(outline)), plump_(plump) {}

    // A copy of the outline, joined to the one before. It leans outward at a `u` above 0 and inward below.
    void AddRing(float scale, float u) {
        const size_t count = outline_.size();
        const size_t first = mesh_["vertices"].size();
        for (size_t i = 0; i < count; ++i) {
            const Vector2 along = Normalized(outline_[(i + 1) % count] - outline_[i]) +
                                  Normalized(outline_[i] - outline_[(i + count - 1) % count]);
            const Vector2 lean = Normalized(Vector2(-along.y, along.x)) * u;
            const Vector3 normal = glm::normalize(Vector3(lean, -1));
            mesh_["vertices"].push_back({outline_[i].x * scale, outline_[i].y * scale, 0});
            mesh_["normals"].push_back({normal.x, normal.y, normal.z});
            mesh_["uv"].push_back({std::abs(u), plump_});
            if (first == 0) continue;

            const size_t outer = first + i;
            const size_t next = first + (i + 1) % count;
            AddTriangle({outer - count, outer, next});
            if (lastScale_ > 0) AddTriangle({outer - count, next, next - count});
        }
        lastScale_ = scale;
    }

    std::string Text() const { return mesh_.dump(); }

private:
    void AddTriangle(std::array<size_t, 3> corners) {
        for (const size_t corner : corners) mesh_["triangles"].push_back(corner);
    }

    Points outline_;
    float plump_;
    float lastScale_ = 0;
    Json mesh_;
};

}  // namespace

Bytes charm(const Recipe& recipe) {
    const Points outline = ReadOutline(recipe);
    CharmMesh mesh(recipe.Has("blunt") ? Blunted(outline, recipe.Get<float>("blunt")) : outline,
                   recipe.Get<float>("plump"));

    const float top = recipe.Has("hole") ? (1 + recipe.Get<float>("hole")) / 2 : 0;
    if (top > 0) mesh.AddRing(0, -top / (1 - top));
    mesh.AddRing(top, 0);
    mesh.AddRing(top + (1 - top) * skirt, skirt);
    const std::string text = mesh.Text();
    return {text.begin(), text.end()};
}

}  // namespace vantro::generators
