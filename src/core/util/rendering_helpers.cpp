/*
 * Renders cameras into textures by way of a temporary target. Both camera functions end in the
 * same helper, which lends the camera the target, renders, copies the pixels out and puts the
 * camera's own target back. What is changed on a caller's camera is restored by scope guards, so
 * it is undone on an exception too.
 */
#include "core/util/rendering_helpers.h"

#include "engine/base/profile.h"
#include "engine/graphics/immediate.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"

namespace vantro {
namespace {

constexpr int depthBits = 24;

// Sets one bit per layer, so a name given twice changes nothing, and an empty list gives 0, which
// hides every layer. The unsigned arithmetic keeps the shift within range even for a negative
// layer number.
int MaskOf(const std::vector<std::string>& layerNames) {
    unsigned mask = 0;
    for (const std::string& name : layerNames) {
        mask |= 1u << static_cast<unsigned>(Service<Layers>().NameToLayer(name)) % Layers::count;
    }
    return static_cast<int>(mask);
}

void RenderInto(Texture2D& result, Camera& camera) {
    const TemporaryTarget target(result.Width(), result.Height(), depthBits);
    // The camera may not clear all of it, and the pool's last picture must not show.
    Immediate(*target).Clear(Color::clear);
    // The reference keeps the camera's own target alive meanwhile. The guard is declared after the
    // temporary target and so runs before that is released: the camera is never left pointing at
    // it.
    const Ref<RenderTexture> ownTarget = std::exchange(camera.targetTexture, target.Get());
    const ScopeGuard restore([&] { camera.targetTexture = ownTarget; });
    camera.Render();
    result.SetBitmap(target->Snapshot());
    result.Apply();
}

}  // namespace

Ref<Texture2D> RenderToTexture(Camera& camera, int width, int height,
                               const std::optional<std::vector<std::string>>& layerNames, Texture2D* result) {
    if (result && (result->Width() != width || result->Height() != height)) {
        throw Error("resTx dimensions differ from specified width / height");
    }
    if (!result) result = Create<Texture2D>(width, height, TextureFormat::Rgba32, false);

    // The new mask is worked out before the exchange, so a failure there leaves the camera as it
    // was. Without names the camera gets its own mask again.
    const int ownMask = std::exchange(camera.cullingMask, layerNames ? MaskOf(*layerNames) : camera.cullingMask);
    const ScopeGuard restore([&] { camera.cullingMask = ownMask; });
    RenderInto(*result, camera);
    return result;
}

Ref<Texture2D> TextureToReadable(Texture& texture) {
    Ref<Texture2D> copy = Create<Texture2D>(texture.Snapshot(), true);
    copy->SetName(texture.Name());
    return copy;
}

// The stand-in has the camera's pose and settings but none of its neighbours, so no script is woken a second time.
Ref<Texture2D> CaptureFrame(Camera* camera) {
    const Camera& original = camera ? *camera : Camera::RequireMain();
    GameObject& object = GameObject::New(original.Name() + "(Clone)");
    // Set up before anything else is done to the object, so that it is removed even if a later
    // step throws.
    const ScopeGuard remove([&] { DestroyImmediate(&object); });
    object.GetTransform().SetPosition(original.GetTransform().Position());
    object.GetTransform().SetRotation(original.GetTransform().Rotation());
    Camera& standIn = object.AddComponent<Camera>();
    standIn.CopyFrom(original);
    // Must follow CopyFrom, which would otherwise put the original's background back.
    standIn.backgroundColor = Color::black;

    const Screen& screen = Service<Screen>();
    Ref<Texture2D> picture = Create<Texture2D>(screen.width, screen.height, TextureFormat::Rgb24, false);
    RenderInto(*picture, standIn);
    return picture;
}

}  // namespace vantro
