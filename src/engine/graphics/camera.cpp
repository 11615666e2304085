/*
 * Turns a camera's settings into view and projection matrices and converts points between the
 * world, the viewport and the screen. Both kinds of conversion read the settings at each call, so
 * a change takes effect at once, unless a custom projection overrides them. Screen conversions go
 * through the viewport and the pixel rectangle, which depends on the size of the target. Enabling
 * and disabling keep the camera in the list of the `Rendering` service, while `Render` hands the
 * drawing to a `CameraPass` without consulting that list.
 */
#include "engine/graphics/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/profile.h"
#include "engine/graphics/camera_pass.h"
#include "engine/graphics/rendering.h"
#include "engine/scene/game_object.h"

namespace vantro {
namespace {

// Keeps the projection invertible whatever the settings.
constexpr float tiny = 1e-4f;

}  // namespace

void Describe(Description<CameraClearFlags>& type) {
    using enum CameraClearFlags;
    type.Name("VantroEngine.CameraClearFlags")
        .Enumerators({{"SolidColor", SolidColor}, {"Depth", Depth}, {"Nothing", Nothing}});
}

void Camera::Describe(Description<Camera>& type) {
    type.Name("VantroEngine.Camera").Base<Component>();
    type.StaticProperty("main", &Camera::Main);
    type.Field("orthographic", &Camera::orthographic);
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("nearClipPlane", &Camera::nearClipPlane);
    type.Field("farClipPlane", &Camera::farClipPlane);
    type.Field("rect", &Camera::rect);
    type.Field("depth", &Camera::depth);
    type.Field("clearFlags", &Camera::clearFlags);
    type.Field("backgroundColor", &Camera::backgroundColor);
    type.Field("cullingMask", &Camera::cullingMask);
    type.Field("targetTexture", &Camera::targetTexture);
    type.Property("pixelRect", &Camera::GetPixelRect);
    type.Property("aspect", &Camera::Aspect);
    type.Method("WorldToViewportPoint", &Camera::WorldToViewportPoint);
    type.Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint);
    type.Method("WorldToScreenPoint", &Camera::WorldToScreenPoint);
    type.Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint);
    type.Method("ScreenPointToRay", &Camera::ScreenPointToRay);
    type.Method("Render", &Camera::Render);
}

Camera* Camera::Main() {
    for (Camera* camera : Service<Rendering>().Cameras()) {
        if (camera->GetGameObject().tag == "MainCamera") return camera;
    }
    return nullptr;
}

Camera& Camera::RequireMain() {
    if (Camera* camera = Main()) return *camera;
    throw Error("The scene has no enabled camera with the tag \"MainCamera\"");
}

void Camera::CopyFrom(const Camera& other) {
    // Copies by reflection, so a new setting must be registered in `Describe` to be taken over.
    // The custom projection is not registered and is copied by hand; an empty one clears this
    // camera's own.
    for (const Member& member : TypeOf<Camera>().members) {
        if (member.stored) member.Set(ToValue(this), member.Get(ToValue(other)));
    }
    customProjection_ = other.customProjection_;
}

Rect Camera::GetPixelRect() const {
    const Screen& screen = Service<Screen>();
    const Vector2 size =
        targetTexture ? Vector2(targetTexture->Width(), targetTexture->Height()) : Vector2(screen.width, screen.height);
    // Rounds the corners and not the size, so that cameras side by side share an edge. On a target
    // 101 wide, the left half runs from 0 to 51 and the right half from 51 to 101, with no gap or
    // overlap.
    const auto toPixels = [&](Vector2 share) { return glm::round(Vector2(Clamp01(share.x), Clamp01(share.y)) * size); };
    return Rect::FromCorners(toPixels(rect.Min()), toPixels(rect.Max()));
}

float Camera::Aspect() const {
    const Rect pixels = GetPixelRect();
    // An empty rectangle counts as square, which keeps a division by zero out of the projection.
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

// The object's scale has no part in it.
Matrix4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // The inverse of the object's placement: `glm::translate` multiplies on the right, so a point
    // is first moved by the negative position and then turned back. For a unit quaternion the
    // conjugate is the inverse.
    return glm::translate(glm::mat4_cast(glm::conjugate(transform.Rotation())), -transform.Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    if (customProjection_) return *customProjection_;
    // A perspective needs a near plane in front of the eye, while an orthographic one may lie at
    // or behind the camera.
    const float near = orthographic ? nearClipPlane : std::max(tiny, nearClipPlane);
    const float far = std::max(near + tiny, farClipPlane);
    if (!orthographic) {
        return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)), Aspect(), near, far);
    }
    const Vector2 half = Vector2(Aspect(), 1) * std::max(tiny, orthographicSize);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, far);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 seen = MultiplyPoint(ViewMatrix(), world);
    const Vector4 clip = ProjectionMatrix() * Vector4(seen, 1);
    // z is the distance along the view axis and not the clip depth, so it is negative behind the
    // camera. A perspective has w = 0 in the camera's own plane, where the point has no image and
    // x and y become 0.
    return {clip.w == 0 ? Vector2(0) : Vector2(clip) / clip.w * 0.5f + 0.5f, seen.z};
}

// Solves clip.xy = wanted * clip.w for x and y at the given z. Unprojecting the far plane would be much less exact.
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Matrix4 projection = ProjectionMatrix();
    const Vector2 wanted = Vector2(viewport) * 2.0f - 1.0f;
    const auto miss = [&](const Vector4& clip) { return Vector2(clip) - wanted * clip.w; };
    // The clip position is x, y and z times the first three columns plus the fourth, so the miss
    // is linear in x and y and two equations settle both. With a 90 degree view, aspect 1 and
    // viewport point (1, 0.5, 10), wanted is (1, 0), the constant part misses by (-10, 0), and the
    // result is (10, 0) in view space.
    const glm::mat2 perUnit(miss(projection[0]), miss(projection[1]));
    const Vector2 seen = glm::inverse(perUnit) * -miss(projection[2] * viewport.z + projection[3]);
    return GetTransform().Position() + GetTransform().Rotation() * Vector3(seen, viewport.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect pixels = GetPixelRect();
    // At least one pixel, so that an empty rectangle does not divide by zero.
    return {(Vector2(screen) - pixels.Min()) / glm::max(pixels.Size(), 1.0f), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect pixels = GetPixelRect();
    return {pixels.Min() + Vector2(viewport) * pixels.Size(), viewport.z};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    // The direction comes from two points one unit of depth apart, which serves both projections:
    // the rays spread in a perspective and run parallel in an orthographic view.
    const Vector3 origin = ScreenToWorldPoint({screen, nearClipPlane});
    return {origin, Normalized(ScreenToWorldPoint({screen, nearClipPlane + 1}) - origin)};
}

void Camera::Render() {
    if (rendering_) throw Error("The camera \"{}\" is already rendering", Name());
    rendering_ = true;
    // Set up after the check, so a nested call that raises leaves the outer call's flag alone. The
    // flag is reset even when the pass throws.
    const ScopeGuard finish([this] { rendering_ = false; });
    CameraPass(*this).Run();
}

void Camera::OnEnable() {
    Service<Rendering>().cameras_.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Service<Rendering>().cameras_, this);
}

}  // namespace vantro
