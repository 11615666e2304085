/*
 * Walks the objects that a canvas draws and turns their graphics into pieces in canvas pixels,
 * back to front. `Inherited` travels down the walk by value, so what one branch changes does not
 * reach its siblings. A mask becomes two extra pieces around its children, one that raises the
 * stencil count and one that lowers it again, so the order of the pieces matters for more than
 * overlap.
 */
#include "engine/ui/canvas/canvas_pieces.h"

#include "engine/graphics/material.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphic/graphic.h"
#include "engine/ui/graphic/mask.h"

namespace vantro {
namespace {

// What an object takes over from those above it.
struct Inherited {
    Matrix4 toPixels;
    float alpha = 1;
    // The stencil buffer counts the masks that cover a pixel, so it holds this number inside all of them.
    uint8_t masks = 0;
    // The common part of the bounding boxes of the masks so far. It serves to leave out pieces
    // early; the exact shape is up to the stencil.
    Rect maskedArea;
};

// Composed from local poses and not taken from the world, so that a canvas that follows a moving camera gets the very
// same numbers in each frame.
Matrix4 ToParent(const Transform& transform) {
    return Trs(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
}

// Climbs until it meets the root, so `transform` must be the root's own or lie below it.
Matrix4 ToPixels(const Transform& transform, Canvas& root) {
    if (&transform == &root.GetTransform()) return CanvasToPixels(root);
    return ToPixels(*transform.Parent(), root) * ToParent(transform);
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    // The upper corner is kept from falling below the lower one: 0 to 10 and 20 to 30 give 20 to
    // 20, an empty rectangle and not one of negative size.
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

CanvasPiece PieceOf(Graphic& graphic, const Inherited& inherited) {
    const CanvasRenderer& renderer = graphic.GetRenderer();
    CanvasPiece piece{&graphic, renderer.MeshVersion(), inherited.toPixels};
    // Rounds just the position, so 10.4 becomes 10 and 10.6 becomes 11, while rotation and scale
    // stay. It comes before the bounds, which are then those of the snapped graphic.
    if (renderer.snapsToPixels)
        piece.toPixels[3] = {glm::floor(Vector2(piece.toPixels[3]) + 0.5f), piece.toPixels[3].z, 1};
    const Bounds bounds = renderer.MeshBounds().Transformed(piece.toPixels);
    piece.area = Rect::FromCorners(Vector2(bounds.Min()), Vector2(bounds.Max()));
    piece.tint = renderer.tint.WithAlpha(renderer.tint.a * inherited.alpha);
    // Graphics without a material all get the same default one, so their states can match and
    // share a draw.
    piece.state = {renderer.material ? renderer.material.Get() : &Material::DefaultSprite(), renderer.texture};
    return piece;
}

class PieceCollector {
public:
    explicit PieceCollector(Rect screen) : screen_(screen) {}

    std::vector<CanvasPiece> pieces;

    void Visit(const GameObject& object, const Inherited& inherited) {
        // Alphas are multiplied on the way down, so nothing below could become visible again.
        if (inherited.alpha <= 0) return;
        auto* graphic = object.GetComponent<Graphic>();
        // Without an enabled graphic there is no shape to cut with, so a mask on such an object
        // has no effect.
        if (!graphic || !graphic->IsActiveAndEnabled()) return VisitChildren(object, inherited);

        const auto* mask = object.GetComponent<Mask>();
        // The count has 8 bits. Inside 255 masks a further one is treated as a plain graphic, as
        // one more step would wrap the count to 0.
        const bool masks = mask && mask->IsEnabled() && inherited.masks < UINT8_MAX;
        if (!masks || mask->showMaskGraphic) AddGraphic(*graphic, inherited);
        masks ? VisitMaskedChildren(*graphic, inherited) : VisitChildren(object, inherited);
    }

private:
    void VisitChildren(const GameObject& object, const Inherited& inherited) {
        for (const Transform* child : object.GetTransform().Children()) {
            const GameObject& childObject = child->GetGameObject();
            if (!Canvas::IsDrawnWithParent(childObject)) continue;
            Inherited own = inherited;
            // The child's pose goes on the right, so it applies first and the parent's after it.
            own.toPixels *= ToParent(*child);
            own.alpha *= CanvasGroup::OwnAlpha(childObject);
            Visit(childObject, own);
        }
    }

    // Inside one mask, a nested one raises the count from 1 to 2 where its shape covers pixels
    // that hold 1. Its children are drawn where the count is 2, and the closing piece takes those
    // pixels back to 1 for the siblings that follow.
    void VisitMaskedChildren(Graphic& shape, const Inherited& outside) {
        CanvasPiece piece = PieceOf(shape, outside);
        // Neither the shape's tint nor an inherited fade carries over to the stencil pieces.
        piece.tint = Color::white;
        Inherited inside = outside;
        ++inside.masks;
        inside.maskedArea = Intersection(outside.maskedArea, piece.area);

        Texture* texture = piece.state.texture;
        Material& plain = Material::DefaultSprite();
        piece.state = {texture ? &Mask::CutOutMaterial() : &plain, texture,
                       Stencil{CompareFunction::Equal, outside.masks, StencilOp::Increment}, false};
        AddIfWithin(piece, outside.maskedArea);
        VisitChildren(shape.GetGameObject(), inside);
        // Needs no texture: pixels that the opening piece left out never reached the inner count,
        // so the test passes over them. Both pieces have the same area and the same limit, so they
        // are added together or not at all.
        piece.state = {&plain, nullptr, Stencil{CompareFunction::Equal, inside.masks, StencilOp::Decrement}, false};
        AddIfWithin(piece, outside.maskedArea);
    }

    void AddGraphic(Graphic& graphic, const Inherited& inherited) {
        const CanvasRenderer& renderer = graphic.GetRenderer();
        // A fully transparent tint hides this graphic alone; `Visit` still goes on to its
        // children.
        if (renderer.culled || !renderer.HasVisibleVertex() || renderer.tint.a <= 0) return;
        CanvasPiece piece = PieceOf(graphic, inherited);
        const bool masked = graphic.maskable && inherited.masks > 0;
        const bool inverted = renderer.drawnOutsideMask;
        if (masked)
            piece.state.stencil = {inverted ? CompareFunction::NotEqual : CompareFunction::Equal, inherited.masks};
        // An inverted graphic shows where the count differs from that of its masks, which may be
        // anywhere on the screen, so the masks' area must not limit it.
        AddIfWithin(piece, masked && !inverted ? inherited.maskedArea : screen_);
    }

    // The piece keeps its whole area: merged in while another mask is open, its hidden part would show through that.
    void AddIfWithin(CanvasPiece piece, const Rect& shown) {
        const Rect visible = Intersection(piece.area, shown);
        if (visible.width > 0 && visible.height > 0) pieces.push_back(std::move(piece));
    }

    Rect screen_;
};

}  // namespace

// With 1920 by 1080 pixels and a scale of 2, the root's centre (0, 0) lands on (960, 540) and its
// corner (-480, -270) on (0, 0).
Matrix4 CanvasToPixels(Canvas& root) {
    return Trs({root.PixelSize() * 0.5f, 0}, {}, Vector3(root.ScaleFactor()));
}

std::vector<CanvasPiece> CollectPieces(Canvas& canvas) {
    const GameObject& object = canvas.GetGameObject();
    const Rect screen = Rect::FromCorners({0, 0}, canvas.PixelSize());
    PieceCollector collector(screen);
    // The walk starts at this canvas and not at its root, so the fade from above is fetched once
    // here. The mask count starts at 0: masks above a canvas that sorts itself do not cut it.
    collector.Visit(
        object, {ToPixels(canvas.GetTransform(), canvas.RootCanvas()), CanvasGroup::InheritedAlpha(object), 0, screen});
    return std::move(collector.pieces);
}

}  // namespace vantro
