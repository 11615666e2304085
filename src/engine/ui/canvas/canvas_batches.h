// Merges the meshes of a canvas into as few draws as keep its picture, and keeps them while nothing changes.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/graphics/draw_item.h"
#include "engine/reflect/object.h"

namespace vantro {

class Graphic;

// Pieces that agree in this can share a draw. The pointers are good for the frame in which they were collected.
struct UiDrawState {
    Material* material = nullptr;
    Texture* texture = nullptr;
    std::optional<Stencil> stencil;
    bool writesColor = true;

    bool operator==(const UiDrawState&) const = default;
};

// One drawing of one graphic's mesh. A canvas is drawn in its pixels, from the bottom left.
struct CanvasPiece {
    Ref<Graphic> graphic;
    uint64_t meshVersion = 0;
    Matrix4 toPixels;
    Rect area;
    Color tint;
    UiDrawState state;

    bool operator==(const CanvasPiece& other) const;
};

class CanvasBatches {
public:
    // `pieces` go from back to front.
    void Update(std::vector<CanvasPiece> pieces);
    // Each draw starts as a copy of `pattern`.
    void AppendDraws(const DrawItem& pattern, std::vector<DrawItem>& items) const;

private:
    struct Batch {
        std::vector<CanvasPiece> pieces;
        Ref<Mesh> mesh;
    };

    std::vector<CanvasPiece> pieces_;
    std::vector<Batch> batches_;
};

}  // namespace vantro
