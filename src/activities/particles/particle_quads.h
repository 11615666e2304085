// The arrays of a particle mesh: a quad for each slot, which has no area while the slot is unused. They are made when
// the capacity changes, and after that only rewritten.
#pragma once

#include <array>
#include <vector>

#include "activities/particles/particle.h"

namespace vantro {

class ParticleQuads {
public:
    // Four for each slot: top left, bottom left, bottom right, top right.
    const std::vector<Vector3>& Vertices() const { return vertices_; }
    const std::vector<Vector2>& Uvs() const { return uvs_; }
    const std::vector<Color>& Colors() const { return colors_; }

    // All slots are unused afterwards.
    void Resize(int slots);
    // Every quad shows the sprite of `config`, or else the whole texture.
    void SetPicture(const Particle2DConfig* config);

    void Place(int slot, Vector2 center, Vector2 halfSize, float rotation, const Color& color);
    // The slots from `first` on are unused.
    void HideFrom(int first);

    void WriteAll(Mesh& mesh) const;
    // What a step changes.
    void WriteShapes(Mesh& mesh) const;

private:
    void SetCorners(int slot, const std::array<Vector2, 4>& corners);

    std::vector<Vector3> vertices_;
    std::vector<Vector2> uvs_;
    std::vector<Color> colors_;
    std::vector<int> triangles_;
    int shownCount_ = 0;  // No slot from here on has an area.
};

}  // namespace vantro
