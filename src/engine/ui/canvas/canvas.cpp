/*
 * Ranks canvases against each other, walks the graphics that each one draws, and fits root
 * canvases to the screen or to their camera's view. Questions about root, sorting and visibility
 * are answered by climbing from canvas to canvas through `Parent`. Enabling a canvas puts it into
 * the rebuild cycle's list, which `DrawRank` also uses to settle ties, and disabling takes it out
 * again.
 */
#include "engine/ui/canvas/canvas.h"

#include <tuple>

#include "engine/base/profile.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas/canvas_drawing.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/graphic/graphic.h"

namespace vantro {
namespace {

// Adds the object before its children, so parents lie behind. A disabled graphic is skipped but
// its children are still visited. The first object is not tested with `IsDrawnWithParent`, so a
// canvas that overrides sorting can list its own graphics.
void AppendGraphics(const GameObject& object, std::vector<Graphic*>& graphics) {
    auto* graphic = object.GetComponent<Graphic>();
    if (graphic && graphic->IsActiveAndEnabled()) graphics.push_back(graphic);
    for (const Transform* child : object.GetTransform().Children()) {
        if (Canvas::IsDrawnWithParent(child->GetGameObject())) AppendGraphics(child->GetGameObject(), graphics);
    }
}

// Compared from left to right, lower values lying further back. False sorts before true, so camera
// canvases come before overlays. The plane distance is negated to put the farther one behind: 100
// gives -100, which is less than the -10 of a nearer plane. The place in the list decides what is
// still equal.
auto DrawRank(Canvas& canvas) {
    const Camera* camera = canvas.EventCamera();
    const std::vector<Canvas*>& all = Service<RebuildCycle>().Canvases();
    return std::tuple(camera == nullptr, camera ? camera->depth : 0,
                      Service<SortingLayers>().ValueOf(canvas.sortingLayerName), canvas.sortingOrder,
                      camera ? -canvas.RootCanvas().planeDistance : 0, std::ranges::find(all, &canvas) - all.begin());
}

}  // namespace

void Describe(Description<RenderMode>& type) {
    using enum RenderMode;
    type.Name("VantroEngine.RenderMode")
        .Enumerators({{"ScreenSpaceOverlay", ScreenSpaceOverlay}, {"ScreenSpaceCamera", ScreenSpaceCamera}});
}

void Canvas::Describe(Description<Canvas>& type) {
    type.Name("VantroEngine.Canvas").Base<UiBehaviour>();
    type.Field("renderMode", &Canvas::renderMode);
    type.Field("worldCamera", &Canvas::worldCamera);
    type.Field("planeDistance", &Canvas::planeDistance);
    type.Field("overrideSorting", &Canvas::overrideSorting);
    type.Field("sortingLayerName", &Canvas::sortingLayerName);
    type.Field("sortingOrder", &Canvas::sortingOrder);
    type.Property("rootCanvas", &Canvas::RootCanvas);
    type.Property("scaleFactor", &Canvas::ScaleFactor);
}

Canvas& Canvas::RootCanvas() {
    Canvas* parent = Parent();
    return parent ? parent->RootCanvas() : *this;
}

// With a root A, a nested B that overrides sorting and a plain C inside B, C yields B, and B
// yields itself.
Canvas& Canvas::SortingCanvas() {
    Canvas* parent = Parent();
    return parent && !overrideSorting ? parent->SortingCanvas() : *this;
}

bool Canvas::IsShown() const {
    const Canvas* parent = Parent();
    return IsActiveAndEnabled() && (!parent || parent->IsShown());
}

bool Canvas::IsDrawnWithParent(const GameObject& child) {
    if (!child.IsActiveSelf()) return false;
    const auto* canvas = child.GetComponent<Canvas>();
    return !canvas || (canvas->IsEnabled() && !canvas->overrideSorting);
}

bool Canvas::DrawsBefore(Canvas& other) {
    return DrawRank(SortingCanvas()) < DrawRank(other.SortingCanvas());
}

Vector2 Canvas::PixelSize() {
    const Screen& screen = Service<Screen>();
    const Camera* camera = EventCamera();
    return camera ? camera->GetPixelRect().Size() : Vector2(screen.width, screen.height);
}

Camera* Canvas::EventCamera() {
    const Canvas& root = RootCanvas();
    return root.renderMode == RenderMode::ScreenSpaceCamera ? root.worldCamera.Get() : nullptr;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> graphics;
    if (IsShown()) AppendGraphics(GetGameObject(), graphics);
    return graphics;
}

void Canvas::FitToScreen() {
    if (!IsRootCanvas()) return;
    const Vector2 pixels = PixelSize();
    const auto* scaler = GetGameObject().GetComponent<CanvasScaler>();
    const float scale = scaler && scaler->IsEnabled() ? scaler->ScaleFor(pixels) : 1;
    // Stores the new scale and compares it with the old one in one step, so an unchanged scale
    // leaves the graphics alone.
    if (std::exchange(scaleFactor_, scale) != scale) {
        // Text is rasterised for one scale.
        for (Graphic* graphic : GetGameObject().GetComponentsInChildren<Graphic>()) graphic->SetVerticesDirty();
    }

    // For an overlay of 1920 by 1080 pixels at scale 2, the rectangle becomes 960 by 540 units,
    // centred at (960, 540) and scaled by 2, which covers the screen again. The size has to be set
    // before `PlaceBefore`, which divides by it.
    RectTransform& rect = GetRectTransform();
    rect.AnchorAt({0, 0});
    rect.SetPivot(Vector2(0.5f));
    rect.SetSizeDelta(pixels / scale);
    if (const Camera* camera = EventCamera()) return PlaceBefore(*camera);
    rect.SetPosition({pixels * 0.5f, 0});
    rect.SetRotation({});
    rect.SetLocalScale(Vector3(scale));
}

void Canvas::OnEnable() {
    Service<RebuildCycle>().canvases_.push_back(this);
    // The result is not needed: the service's constructor is what registers it as a source of
    // draws.
    Service<CanvasDrawing>();
    FitToScreen();
}

void Canvas::OnDisable() {
    // The list holds plain pointers, so a canvas must leave it before it goes away.
    std::erase(Service<RebuildCycle>().canvases_, this);
    batches_ = {};
}

Canvas* Canvas::Parent() const {
    // The search starts one object higher, because `Of` would find this canvas on its own object.
    const Transform* parent = GetTransform().Parent();
    return parent ? Of(parent->GetGameObject()) : nullptr;
}

// Measured through the camera, so that it also fits a projection that has been shifted or squeezed.
void Canvas::PlaceBefore(const Camera& camera) {
    const auto at = [&](float x, float y) { return camera.ViewportToWorldPoint({x, y, planeDistance}); };
    RectTransform& rect = GetRectTransform();
    const Vector2 view(glm::distance(at(0, 0), at(1, 0)), glm::distance(at(0, 0), at(0, 1)));
    // A view 16 by 9 world units wide and high and a rectangle of 1920 by 1080 give 1/120 on both
    // axes. The lower limit of 1 keeps an empty rectangle from dividing by zero.
    const Vector2 scale = view / glm::max(rect.GetRect().Size(), Vector2(1));
    rect.SetPosition(at(0.5f, 0.5f));
    rect.SetRotation(camera.GetTransform().Rotation());
    rect.SetLocalScale({scale, scale.y});
}

}  // namespace vantro
