/*
 * Slot n owns entries 4n to 4n+3 of the vertices, UVs and colours. Resize lays down triangles and
 * depths, and SetPicture has to follow it, since the UVs start afresh. After that Place fills
 * slots and HideFrom flattens the leftovers, while shownCount_ remembers how far the filled ones
 * reach. WriteShapes then copies out positions and colours, and WriteAll adds the UVs and
 * triangles.
 */
#include "activities/particles/particle_quads.h"

#include <algorithm>

namespace vantro {
namespace {

constexpr int cornerCount = 4;
// Each slot lies a little nearer than the one before, for materials that test depth.
constexpr float depthPerSlot = -0.00004f;

// A sprite is shown mirrored left to right; effects are authored against that.
std::array<Vector2, cornerCount> CornerUvs(const Particle2DConfig* config) {
    if (!config || !config->sprite) return {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}};
    const Rect area = config->sprite->UvRect();
    const Vector2 min = area.Min(), max = area.Max();
    return {max, {max.x, min.y}, min, {min.x, max.y}};
}

}  // namespace

void ParticleQuads::Resize(int slots) {
    *this = {};
    for (int slot = 0; slot < slots; ++slot) {
        const int first = slot * cornerCount;
        vertices_.insert(vertices_.end(), cornerCount, {0, 0, depthPerSlot * static_cast<float>(slot)});
        // The two triangles share the diagonal from bottom right to top left: slot 1 gives 6, 5, 4
        // and 4, 7, 6.
        triangles_.insert(triangles_.end(), {first + 2, first + 1, first, first, first + 3, first + 2});
    }
    uvs_.resize(vertices_.size());
    colors_.resize(vertices_.size(), Color::white);
}

void ParticleQuads::SetPicture(const Particle2DConfig* config) {
    const std::array corners = CornerUvs(config);
    for (size_t i = 0; i < uvs_.size(); ++i) uvs_[i] = corners[i % cornerCount];
}

void ParticleQuads::Place(int slot, Vector2 center, Vector2 halfSize, float rotation, const Color& color) {
    const Vector2 axis = rotation == 0 ? Vector2(1, 0) : Vector2(std::cos(rotation), std::sin(rotation));
    const Vector2 right = axis * halfSize.x, up = Vector2(-axis.y, axis.x) * halfSize.y;
    SetCorners(slot, {center - right + up, center - right - up, center + right - up, center + right + up});
    // The trip through Color32 rounds each channel to the steps of a byte.
    std::fill_n(colors_.begin() + ptrdiff_t{slot} * cornerCount, cornerCount, ToColor(ToColor32(color)));
    shownCount_ = std::max(shownCount_, slot + 1);
}

// Walks down from the last shown slot, so slots already hidden cost nothing: with 5 shown,
// HideFrom(3) flattens slots 4 and 3.
void ParticleQuads::HideFrom(int first) {
    while (shownCount_ > first) SetCorners(--shownCount_, {});
}

void ParticleQuads::SetCorners(int slot, const std::array<Vector2, cornerCount>& corners) {
    for (int i = 0; i < cornerCount; ++i) {
        Vector3& vertex = vertices_[slot * cornerCount + i];
        // The depth from Resize is kept, even in a flattened quad.
        vertex = {corners[i], vertex.z};
    }
}

void ParticleQuads::WriteAll(Mesh& mesh) const {
    WriteShapes(mesh);
    mesh.SetUvs(uvs_);
    mesh.SetTriangles(triangles_);
}

void ParticleQuads::WriteShapes(Mesh& mesh) const {
    mesh.SetVertices(vertices_);
    mesh.SetColors(colors_);
}

}  // namespace vantro
