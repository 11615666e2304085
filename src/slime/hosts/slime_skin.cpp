#include "slime/hosts/slime_skin.h"

#include "engine/reflect/describe.h"
#include "engine/reflect/object_store.h"

namespace vantro {
namespace {

constexpr int cutsPerCell = 2;
constexpr int finestSheet = 64;  // Points to a side. A finer sheet is smooth enough as it is.

// A vertex is a bubble when it stands this far out from its neighbours; it is at its largest at the second height.
constexpr float lowestBubble = 1.2f;
constexpr float highestBubble = 3;
constexpr float bubbleRadius = 1.6f;    // In cells.
constexpr float smallestBubble = 0.7f;  // As a share of that. Each place has its own size.
constexpr int bubbleReach = 3 * cutsPerCell;
constexpr Color noBubble{0, 0, 1, 1};

constexpr int hollowReach = 4;       // In cells: about the radius of a finger.
constexpr float wallSteepening = 3;  // Tilt for each unit by which the hollow deepens from one cell to the next.

// The mean of each value and its neighbours along one axis; fewer of them near the border, so that a slope stays one.
std::vector<float> Blurred(const std::vector<float>& values, int stride, int count) {
    std::vector<float> means(values.size());
    for (int i = 0; i < std::ssize(values); ++i) {
        const int place = i / stride % count;
        const int reach = std::min({hollowReach, place, count - 1 - place});
        for (int away = -reach; away <= reach; ++away) means[i] += values[i + away * stride];
        means[i] /= static_cast<float>(2 * reach + 1);
    }
    return means;
}

}  // namespace

Mesh* SlimeSkin::Over(const Mesh& sheet, const SlimeGrid& grid) {
    const glm::ivec2 size(grid.meshXPointCount, grid.meshYPointCount);
    const auto isWhole = [&](const auto& array) { return std::ssize(array) == grid.VertexCount(); };
    if (std::max(size.x, size.y) > finestSheet) return nullptr;
    if (!isWhole(sheet.Vertices()) || !isWhole(sheet.Normals()) || !isWhole(sheet.Uvs())) return nullptr;

    if (!mesh_ || size != sheetSize_) Resize(grid);
    Refine(sheet.Vertices(), positions_);
    Refine(sheet.Normals(), normals_);
    Refine(sheet.Uvs(), uvs_);
    MarkBubbles(sheet.Vertices(), grid);
    MarkHollows(sheet.Vertices(), grid);
    mesh_->SetVertices(positions_);
    mesh_->SetNormals(normals_);
    mesh_->SetUvs(uvs_);
    mesh_->SetColors(colors_);
    return mesh_;
}

std::vector<SlimeSkin::Blend> SlimeSkin::BlendsAlong(int pointCount) {
    const int last = pointCount - 1;
    std::vector<Blend> blends;
    for (int i = 0; i <= last * cutsPerCell; ++i) {
        const int cell = std::min(i / cutsPerCell, last - 1);
        const float t = static_cast<float>(i - cell * cutsPerCell) / cutsPerCell;
        const auto near = [](float d) { return 2.0f / 3 - d * d * (1 - d / 2); };
        const auto far = [](float d) { return d * d * d / 6; };
        Vector4 weights(far(1 - t), near(t), near(1 - t), far(t));
        // Beyond the border the sheet is taken to go straight on, so that the skin ends exactly where it does.
        if (cell == 0) weights += weights[0] * Vector4(-1, 2, -1, 0);
        if (cell == last - 1) weights += weights[3] * Vector4(0, -1, 2, -1);
        blends.push_back({{std::max(cell - 1, 0), cell, cell + 1, std::min(cell + 2, last)},
                          {weights[0], weights[1], weights[2], weights[3]}});
    }
    return blends;
}

void SlimeSkin::Resize(const SlimeGrid& grid) {
    sheetSize_ = {grid.meshXPointCount, grid.meshYPointCount};
    columns_ = BlendsAlong(sheetSize_.x);
    rows_ = BlendsAlong(sheetSize_.y);
    mesh_ = Create<Mesh>();
    mesh_->MarkDynamic();
    mesh_->SetTriangles(FineGrid().Triangles());
}

template <class Vector>
void SlimeSkin::Refine(const std::vector<Vector>& coarse, std::vector<Vector>& fine) const {
    const auto mix = [](const Blend& blend, const Vector* points, int stride) {
        Vector sum(0);
        for (int i = 0; i < 4; ++i) sum += blend.weights[i] * points[blend.points[i] * stride];
        return sum;
    };
    fine.clear();
    std::array<Vector, finestSheet> line;
    for (const Blend& row : rows_) {
        for (int x = 0; x < sheetSize_.x; ++x) line[x] = mix(row, &coarse[x], sheetSize_.x);
        for (const Blend& column : columns_) fine.push_back(mix(column, line.data(), 1));
    }
}

// Real slime gives way only at the finger and wells up around it, while the sheet sags like a net. So what the sheet
// does within a finger's width is lit as if there were more of it.
void SlimeSkin::MarkHollows(const std::vector<Vector3>& sheet, const SlimeGrid& grid) {
    std::vector<float> depths;
    depths.reserve(sheet.size());
    for (const Vector3& vertex : sheet) depths.push_back(std::max(vertex.z, -lowestBubble / 2));
    const int columns = grid.meshXPointCount;
    const std::vector<float> around = Blurred(Blurred(depths, 1, columns), columns, grid.meshYPointCount);
    std::ranges::transform(depths, around, depths.begin(), std::minus());
    Refine(depths, hollows_);

    const SlimeGrid fine = FineGrid();
    for (int y = 1; y < fine.meshYPointCount - 1; ++y) {
        for (int x = 1; x < fine.meshXPointCount - 1; ++x) {
            const auto at = [&](int dx, int dy) { return hollows_[fine.vi(x + dx, y + dy)]; };
            const Vector2 slope = Vector2(at(1, 0) - at(-1, 0), at(0, 1) - at(0, -1)) * (cutsPerCell / 2.0f);
            normals_[fine.vi(x, y)] += Vector3(wallSteepening * slope, 0);
            colors_[fine.vi(x, y)].a += at(0, 0);
        }
    }
}

void SlimeSkin::MarkBubbles(const std::vector<Vector3>& sheet, const SlimeGrid& grid) {
    colors_.assign(positions_.size(), noBubble);
    const float largest = bubbleRadius * grid.xSize / static_cast<float>(sheetSize_.x - 1);
    for (int y = 1; y < sheetSize_.y - 1; ++y) {
        for (int x = 1; x < sheetSize_.x - 1; ++x) {
            const Vector3& vertex = sheet[grid.vi(x, y)];
            const Neighbours around = Neighbours::Of(&vertex, sheetSize_.x);
            const float height = std::min({around.left.z, around.right.z, around.up.z, around.down.z}) - vertex.z;
            const float variety = Lerp(smallestBubble, 1.0f, glm::fract(0.618f * static_cast<float>(grid.vi(x, y))));
            const float radius = largest * variety * InverseLerp(lowestBubble, highestBubble, height);
            if (radius > 0) MarkBubble(glm::ivec2(x, y) * cutsPerCell, radius);
        }
    }
}

void SlimeSkin::MarkBubble(glm::ivec2 vertex, float radius) {
    const SlimeGrid fine = FineGrid();
    const Vector2 centre(positions_[fine.vi(vertex.x, vertex.y)]);
    for (int y = vertex.y - bubbleReach; y <= vertex.y + bubbleReach; ++y) {
        for (int x = vertex.x - bubbleReach; x <= vertex.x + bubbleReach; ++x) {
            if (!fine.Contains(x, y)) continue;
            const Vector2 offset = (Vector2(positions_[fine.vi(x, y)]) - centre) / radius;
            const Color mark{offset.x, offset.y, glm::length(offset) / 2, 1};
            Color& color = colors_[fine.vi(x, y)];
            if (mark.b < color.b) color = mark;
        }
    }
}

}  // namespace vantro
