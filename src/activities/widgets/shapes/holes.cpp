/*
 * Turns the usual tests of masks and graphics inside out, so that pointers are refused within the
 * hole and the overlay is drawn around it. For a hole in the shape of a picture, `HoleMask`
 * answers the pointers and `HoleImage` picks the side of the mask to draw on. `HollowOutMask` does
 * both itself, and draws its hole from a rectangle that `SetTarget` measures.
 */
#include "activities/widgets/shapes/holes.h"

#include "engine/graphics/camera.h"
#include "engine/ui/rect/screen_points.h"

namespace vantro {

void HoleMask::Describe(Description<HoleMask>& type) {
    type.Name("HoleMask").Base<Mask>().Native();
    type.Field("offset", &HoleMask::offset);
}

bool HoleMask::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
    // Switched off, it refuses no pointer.
    return !IsActiveAndEnabled() || !Mask::IsRaycastLocationValid(screenPoint + offset, eventCamera);
}

void HoleImage::Describe(Description<HoleImage>& type) {
    type.Name("HoleImage").Base<Image>();
    type.Method("GetModifiedMaterial", &HoleImage::GetModifiedMaterial);
}

Material* HoleImage::GetModifiedMaterial(Material* baseMaterial) {
    ChooseSide();
    return baseMaterial;
}

void HoleImage::Rebuild(CanvasUpdate stage) {
    Image::Rebuild(stage);
    ChooseSide();
}

void HoleImage::ChooseSide() {
    const auto* ownMask = GetGameObject().GetComponent<Mask>();
    // An image that shares its object with a working mask supplies that mask's shape, so it must
    // not be drawn outside it.
    GetRenderer().drawnOutsideMask = !ownMask || !ownMask->IsActiveAndEnabled();
}

void HollowOutMask::Describe(Description<HollowOutMask>& type) {
    type.Name("HollowOutMask").Base<Graphic>();
    type.Field("target", &HollowOutMask::target_).Native();
    type.Method("SetTarget", &HollowOutMask::SetTarget);
    type.Method("IsRaycastLocationValid", &HollowOutMask::IsRaycastLocationValid);
}

void HollowOutMask::SetTarget(RectTransform* target) {
    // The drawn hole is a snapshot, while the pointer test asks the target itself, so call this
    // again whenever the target has moved.
    target_ = target;
    const Bounds bounds = target ? target->BoundsIn(GetTransform()) : Bounds{};
    SetShape(hole_, Rect::FromCorners(Vector2(bounds.Min()), Vector2(bounds.Max())));
}

bool HollowOutMask::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
    return !target_ || !ContainsScreenPoint(*target_, screenPoint, eventCamera);
}

// For a target that a scene file names.
void HollowOutMask::Start() {
    if (hole_ == Rect{}) SetTarget(target_);
}

void HollowOutMask::OnPopulateMesh(UiMesh& mesh) {
    if (hole_ == Rect{}) return Graphic::OnPopulateMesh(mesh);

    // Only the corners of these two are kept: the triangles are those of the frame between them.
    constexpr uint32_t corners = 4;
    mesh.AddQuad(GetRectTransform().GetRect(), ToColor32(GetColor()), {});
    mesh.AddQuad(hole_, ToColor32(GetColor()), {});
    mesh.indices.clear();
    for (uint32_t corner = 0; corner < corners; ++corner) {
        const uint32_t next = (corner + 1) % corners;
        // Vertices 0 to 3 are the sheet's corners and 4 to 7 the hole's. Corner 0 gives (4, 0, 1)
        // and (4, 1, 5); corner 3 wraps round to (7, 3, 0) and (7, 0, 4).
        mesh.AddTriangle(corners + corner, corner, next);
        mesh.AddTriangle(corners + corner, next, corners + next);
    }
}

}  // namespace vantro
