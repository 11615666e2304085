/*
 * Draws the frame in `Phase::Draw`: it clears the screen target, renders the cameras, puts the
 * overlays on top and last turns the renderers invisible that went unseen. The steps work on the
 * lists in which cameras, renderers and sources are entered.
 */
#include "engine/graphics/rendering.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/camera.h"
#include "engine/graphics/gl/drawer.h"
#include "engine/graphics/gl/framebuffer.h"
#include "engine/graphics/immediate.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen_target.h"
#include "engine/reflect/describe.h"
#include "engine/scene/frame.h"

namespace vantro {

void Rendering::Describe(Description<Rendering>& type) {
    type.Name("VantroEngine.Rendering");
    type.StaticField("ambientLight", []() -> Color& { return Service<Rendering>().ambientLight; });
}

Rendering::Rendering() {
    Service<Frame>().On(Phase::Draw, [this] { DrawFrame(); });
}

void Rendering::DrawFrame() {
    Immediate(ScreenTarget()).Clear(Color::black);
    // Sorting a copy leaves `cameras_` in the order enabled, which the stable sort keeps among
    // cameras of equal depth.
    std::vector<Camera*> cameras = cameras_;
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    for (Camera* camera : cameras) {
        if (camera->IsActiveAndEnabled()) Guarded([&] { camera->Render(); });
    }
    DrawOverlays();
    ReportVisibility();
}

void Rendering::DrawOverlays() {
    std::vector<DrawItem> items;
    for (DrawSource* source : sources_) source->CollectOverlay(items);
    if (items.empty()) return;

    RenderTexture& screen = ScreenTarget();
    Matrix4 projection = glm::ortho<float>(0, screen.Width(), 0, screen.Height());
    // An item's z no longer counts: it comes out as 0 in clip space.
    projection[2][2] = 0;  // Nothing is cut off for its depth.
    screen.BindAsTarget();
    ClearFramebuffer({}, false);
    DrawItems(items, {.viewProjection = projection}, screen);
}

void Rendering::ReportVisibility() {
    // A copy, as a listener that is told may disable renderers, which erases them from the list.
    // `seen_` is reset for the next frame in passing.
    for (Renderer* renderer : std::vector(renderers_)) {
        if (!std::exchange(renderer->seen_, false)) renderer->SetVisible(false);
    }
}

}  // namespace vantro
