/*
 * Sorts pieces into groups that share a draw state and merges each group into one mesh. `Update`
 * compares the new pieces with those of the last call, first as a whole and then group by group,
 * and merges again just where something differs. `AppendDraws` then turns each batch into a draw
 * item, so it shows what the latest `Update` left.
 */
#include "engine/ui/canvas/canvas_batches.h"

#include <tuple>

#include "engine/graphics/mesh.h"
#include "engine/ui/canvas/smooth_rim.h"
#include "engine/ui/graphic/graphic.h"

namespace vantro {
namespace {

using Pieces = std::vector<CanvasPiece>;

// Strict on both axes, so rectangles that merely touch, such as 0 to 10 and 10 to 20, do not
// overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return glm::all(glm::lessThan(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max())));
}

// A piece may slip back into an earlier group of its kind as long as it passes nothing that it overlaps.
Pieces* GroupToJoin(std::vector<Pieces>& groups, const CanvasPiece& piece) {
    // Goes from the front group to the back. Take A and C of one kind with B of another between
    // them: C joins A if it is clear of B, which saves a draw, and starts a third group if it
    // overlaps B. Overlap within its own group does no harm, as the piece is added last and stays
    // on top.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        if (group->front().state == piece.state) return &*group;
        if (std::ranges::any_of(*group, [&](const CanvasPiece& other) { return Overlap(other.area, piece.area); }))
            break;
    }
    return nullptr;
}

std::vector<Pieces> Group(const Pieces& pieces) {
    std::vector<Pieces> groups;
    for (const CanvasPiece& piece : pieces) {
        Pieces* group = GroupToJoin(groups, piece);
        (group ? *group : groups.emplace_back()).push_back(piece);
    }
    return groups;
}

void PlaceInPixels(const CanvasPiece& piece, UiMesh& mesh) {
    mesh = piece.graphic->GetRenderer().GetMesh();
    for (UiVertex& vertex : mesh.vertices) vertex.position = MultiplyPoint(piece.toPixels, vertex.position);
    // The stencil buffer knows no partly covered pixels.
    if (piece.state.writesColor && dynamic_cast<const SmoothedFan*>(piece.graphic.Get())) SmoothRim(mesh);
}

void Merge(const Pieces& pieces, Mesh& merged) {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<int> indices;
    UiMesh mesh;
    for (const CanvasPiece& piece : pieces) {
        PlaceInPixels(piece, mesh);
        // Must come before this piece's vertices are added, while `positions.size()` is still the
        // number of earlier ones. After a first piece of 4 vertices, index 0 of the second becomes
        // 4.
        for (uint32_t index : mesh.indices) indices.push_back(static_cast<int>(positions.size() + index));
        for (const UiVertex& vertex : mesh.vertices) {
            positions.push_back(vertex.position);
            uvs.push_back(vertex.uv);
            // The tint goes into the vertices, so graphics that are faded differently can still
            // share a draw.
            colors.push_back(ToColor(vertex.color) * piece.tint);
        }
    }
    merged.SetVertices(positions);
    merged.SetUvs(uvs);
    merged.SetColors(colors);
    merged.SetTriangles(indices);
}

}  // namespace

// The mesh version stands in for the mesh's contents, since `CanvasRenderer` raises it with each
// mesh that it stores. `area` is not compared because it follows from the mesh and `toPixels`.
bool CanvasPiece::operator==(const CanvasPiece& other) const {
    return graphic.Identity() == other.graphic.Identity() &&
           std::tie(meshVersion, toPixels, tint, state) ==
               std::tie(other.meshVersion, other.toPixels, other.tint, other.state);
}

void CanvasBatches::Update(Pieces pieces) {
    if (pieces == pieces_) return;
    pieces_ = std::move(pieces);

    std::vector<Pieces> groups = Group(pieces_);
    batches_.resize(groups.size());
    for (size_t i = 0; i < groups.size(); ++i) {
        Batch& batch = batches_[i];
        // Batches are matched by position, so a new group at the back makes those in front of it
        // merge again. A batch that changes keeps its mesh object and gets new contents.
        if (batch.pieces == groups[i]) continue;
        batch.pieces = std::move(groups[i]);
        if (!batch.mesh) batch.mesh = Create<Mesh>();
        Merge(batch.pieces, *batch.mesh);
    }
}

void CanvasBatches::AppendDraws(const DrawItem& pattern, std::vector<DrawItem>& items) const {
    for (const Batch& batch : batches_) {
        const UiDrawState& state = batch.pieces.front().state;
        DrawItem& item = items.emplace_back(pattern);
        item.mesh = batch.mesh;
        item.material = state.material;
        item.mainTexture = state.texture;
        item.stencil = state.stencil;
        item.writesColor = state.writesColor;
    }
}

}  // namespace vantro
