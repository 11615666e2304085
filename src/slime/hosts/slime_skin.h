// What is drawn of a slime: a finer, smooth surface that follows the simulated sheet. Stretched under a finger, the
// sheet's own cells grow as large as the finger, and a glossy highlight shows every one of their edges.
//
// On the sheet a bubble is a single vertex pulled far out. The skin's vertex colours let the shader draw it round: red
// and green are the way from the nearest bubble's centre in radii, and blue is half its length, up to 1.
// Alpha is 1 plus how much deeper the skin lies than its surroundings: more in a dent, and less on the lip around it.
#pragma once

#include <array>
#include <vector>

#include "engine/graphics/mesh.h"
#include "slime/simulation/grid.h"

namespace vantro {

class SlimeSkin {
public:
    // The skin over `sheet`, a mesh of that grid. Null when it needs none, or a script has made it something else.
    Mesh* Over(const Mesh& sheet, const SlimeGrid& grid);

private:
    // One point of a cubic B-spline: four neighbours along a row or a column, and how much each counts.
    struct Blend {
        std::array<int, 4> points;
        std::array<float, 4> weights;
    };

    static std::vector<Blend> BlendsAlong(int pointCount);
    SlimeGrid FineGrid() const { return {static_cast<int>(columns_.size()), static_cast<int>(rows_.size())}; }
    void Resize(const SlimeGrid& grid);
    template <class Vector>
    void Refine(const std::vector<Vector>& coarse, std::vector<Vector>& fine) const;
    void MarkHollows(const std::vector<Vector3>& sheet, const SlimeGrid& grid);
    void MarkBubbles(const std::vector<Vector3>& sheet, const SlimeGrid& grid);
    void MarkBubble(glm::ivec2 vertex, float radius);

    Ref<Mesh> mesh_;
    glm::ivec2 sheetSize_{0};
    std::vector<Blend> columns_;
    std::vector<Blend> rows_;
    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uvs_;
    std::vector<Color> colors_;
    std::vector<float> hollows_;
};

}  // namespace vantro
