/*
 * Carries out one rendering by one camera. `Run` culls the renderers into `visible_`, tells them
 * and the camera's listeners, then draws straight into the target or through a chain of image
 * effects. Callbacks run between these steps and may disable or destroy things, so later steps ask
 * again whether the camera is alive and a renderer enabled. `visible_` is filled once and not
 * cleared, so a pass serves for a single `Run`.
 */
#include "engine/graphics/camera_pass.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/graphics/gl/drawer.h"
#include "engine/graphics/gl/framebuffer.h"
#include "engine/graphics/immediate.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/render_listener.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen_target.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"

namespace vantro {
namespace {

constexpr int effectDepthBits = 24;

// The space that a camera sees, as six planes that face inwards.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection) {
        const Matrix4 rows = glm::transpose(viewProjection);
        // A point is inside when -w <= x <= w in clip space, and likewise for y and z. Each bound
        // is a sum or difference of matrix rows, hence the transpose: i = 0 gives row 3 + row 0, i
        // = 1 gives row 3 - row 0. The planes are not normalized, as only the sign is used.
        for (int i = 0; i < 6; ++i) planes_[i] = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
    }

    bool Misses(const Bounds& box) const {
        return std::ranges::any_of(planes_, [&](const Vector4& plane) {
            const Vector3 normal(plane);
            // The value at the box's corner farthest inwards; if that is negative, the whole box
            // is outside. For the plane x + 5 >= 0, a box at x = -7 with extent 1 gives -1 and is
            // missed, with extent 3 it gives 1 and stays. A box near a corner of the frustum may
            // stay though it is out of view.
            return glm::dot(normal, box.center) + glm::dot(glm::abs(normal), box.extents) + plane.w < 0;
        });
    }

private:
    std::array<Vector4, 6> planes_;
};

bool IsListening(RenderListener* listener) {
    const auto* component = dynamic_cast<Component*>(listener);
    return component && component->IsActiveAndEnabled();
}

}  // namespace

CameraPass::CameraPass(Camera& camera) : camera_(camera), rendering_(Service<Rendering>()) {}

void CameraPass::Run() {
    Tell(&RenderListener::OnPreCull);
    Cull();
    AnnounceVisible();
    Tell(&RenderListener::OnPreRender);
    // The callbacks before this may have destroyed the camera, and everything below reads it.
    if (!camera_.IsAlive()) return;

    RenderTexture& target = camera_.targetTexture ? *camera_.targetTexture : ScreenTarget();
    const std::vector<RenderListener*> effects = ImageEffects();
    if (effects.empty()) {
        DrawScene(target);
    } else {
        DrawThrough(effects, target);
    }
}

void CameraPass::Tell(void (RenderListener::*callback)()) {
    if (camera_.IsAlive()) camera_.GetGameObject().Notify<RenderListener>(std::mem_fn(callback));
}

void CameraPass::Cull() {
    if (!camera_.IsAlive()) return;
    const Frustum frustum(camera_.ProjectionMatrix() * camera_.ViewMatrix());
    for (Renderer* renderer : rendering_.renderers_) {
        if (!MaskHasLayer(camera_.cullingMask, renderer->GetGameObject().Layer())) continue;
        const DrawItem item = renderer->MakeItem();
        // The planes are in world space, so the mesh's bounds are brought there first.
        if (item.mesh && !frustum.Misses(item.mesh->GetBounds().Transformed(item.model))) visible_.push_back(renderer);
    }
}

void CameraPass::AnnounceVisible() {
    for (Renderer* renderer : visible_) {
        if (!renderer->IsActiveAndEnabled()) continue;
        renderer->seen_ = true;
        renderer->SetVisible(true);
        // Asked a second time in case becoming visible has disabled the renderer.
        if (rendering_.listeners_.empty() || !renderer->IsActiveAndEnabled()) continue;
        renderer->GetGameObject().Notify<RenderListener>(std::mem_fn(&RenderListener::OnWillRenderObject));
    }
}

void CameraPass::DrawScene(RenderTexture& target) {
    const Rect pixels = camera_.GetPixelRect();
    const PixelRect viewport{RoundToInt(pixels.x), RoundToInt(pixels.y), RoundToInt(pixels.width),
                             RoundToInt(pixels.height)};
    // Nothing to draw on; the render callbacks below are left out as well.
    if (viewport.IsEmpty()) return;

    // A copy, so that sorting the brightest first leaves the shared list in its order.
    std::vector<Light*> lights = rendering_.lights_;
    std::ranges::stable_sort(lights, std::greater(), &Light::intensity);
    const Transform& transform = camera_.GetTransform();
    // The eye's w tells the two kinds apart: 0 for the one direction towards an orthographic
    // camera, 1 for a position.
    const DrawView view{
        .viewProjection = camera_.ProjectionMatrix() * camera_.ViewMatrix(),
        .eye = camera_.orthographic ? Vector4(-transform.Forward(), 0) : Vector4(transform.Position(), 1),
        .ambient = rendering_.ambientLight,
        .lights = lights,
        .flat = false};
    const std::vector<DrawItem> items = SortedItems();
    Clear(target, viewport);
    DrawItems(items, view, target, viewport);

    const ActiveTarget active(&target);
    // Loops over a copy, because a callback may add or remove listeners.
    for (RenderListener* listener : std::vector(rendering_.listeners_)) {
        if (IsListening(listener)) Guarded([&] { listener->OnRenderObject(); });
    }
    Tell(&RenderListener::OnPostRender);
}

// Two temporaries take turns as the source, and the last effect draws into the target.
void CameraPass::DrawThrough(const std::vector<RenderListener*>& effects, RenderTexture& target) {
    const TemporaryTarget first(target.Width(), target.Height(), effectDepthBits);
    const TemporaryTarget second(target.Width(), target.Height(), effectDepthBits);
    RenderTexture* source = first.Get();
    RenderTexture* spare = second.Get();

    Immediate(*source).Clear(Color::clear);
    const bool keepsSome = camera_.clearFlags != CameraClearFlags::SolidColor || camera_.rect != Rect{0, 0, 1, 1};
    // The scene will not cover every pixel, so what the target already holds goes through the
    // effects too. Otherwise the last effect would overwrite it with the empty background.
    if (keepsSome) Blit(target, *source);
    DrawScene(*source);

    for (RenderListener* effect : effects) {
        // With three effects the picture goes from the first temporary to the second, back to the
        // first, and then to the target. A disabled or failed effect passes its source on
        // unchanged, so the chain stays whole.
        RenderTexture& destination = effect == effects.back() ? target : *spare;
        const ActiveTarget active(&destination);
        // A failed effect must not cost the picture.
        const bool drawn = IsListening(effect) && Guarded([&] { effect->OnRenderImage(*source, destination); });
        if (!drawn) Blit(*source, destination);
        std::swap(source, spare);
    }
}

void CameraPass::Clear(RenderTexture& target, const PixelRect& viewport) const {
    const bool solid = camera_.clearFlags == CameraClearFlags::SolidColor;
    const bool whole = viewport == PixelRect{0, 0, target.Width(), target.Height()};
    target.BindAsTarget();
    // SolidColor clears colour and depth, Depth only depth, Nothing neither. A camera on part of
    // the target clears only its own rectangle.
    ClearFramebuffer(solid ? std::optional(camera_.backgroundColor) : std::nullopt,
                     camera_.clearFlags != CameraClearFlags::Nothing, whole ? std::nullopt : std::optional(viewport));
}

std::vector<DrawItem> CameraPass::SortedItems() {
    std::vector<DrawItem> items;
    items.reserve(visible_.size());
    for (const Renderer* renderer : visible_) {
        if (renderer->IsActiveAndEnabled()) renderer->AppendDraws(items);
    }
    for (DrawSource* source : rendering_.sources_) source->CollectDraws(camera_, items);

    const Vector3 forward = camera_.GetTransform().Forward();
    std::ranges::stable_sort(items, {}, [&](const DrawItem& item) {
        const SortKey& key = item.sort;
        const bool transparent = key.queue > RenderQueue::lastOpaque;
        // Measured from the world's origin along the view direction. Leaving out the camera's
        // position shifts all items equally, so the order is the same.
        const float distance = glm::dot(key.position, forward);
        // False sorts before true, so opaque items lead. They go near to far, which lets the depth
        // test reject hidden pixels; transparent ones go far to near, as blending needs. Distances
        // 2 and 8 draw as 2, 8 when opaque and, sorted as -8, -2, in the order 8, 2 when
        // transparent.
        return std::tuple(transparent, key.sortingLayer, key.sortingOrder, key.queue,
                          transparent ? -distance : distance);
    });
    return items;
}

std::vector<RenderListener*> CameraPass::ImageEffects() const {
    std::vector<RenderListener*> effects;
    camera_.GetGameObject().Notify<RenderListener>([&](RenderListener& listener) {
        if (listener.ProcessesImage()) effects.push_back(&listener);
    });
    return effects;
}

}  // namespace vantro
