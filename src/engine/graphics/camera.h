// Looks along its object's forward axis and draws what it sees, each frame, on the screen or into a texture.
//
// Screen points are pixels of its target from the bottom left, and viewport points run from 0 to 1 across its own
// rectangle. In both, z is the distance in front of the camera.
#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/graphics/render_texture.h"
#include "engine/scene/component.h"

namespace vantro {

enum class CameraClearFlags { SolidColor, Depth, Nothing };
void Describe(Description<CameraClearFlags>& type);

class Camera : public Component {
public:
    static void Describe(Description<Camera>& type);

    // The first enabled camera whose object has the tag "MainCamera"; null when there is none.
    static Camera* Main();
    static Camera& RequireMain();

    bool orthographic = false;
    float orthographicSize = 5;  // Half of the height that it sees.
    float fieldOfView = 60;      // Vertical, in degrees.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{0, 0, 1, 1};  // Its share of the target.
    float depth = 0;        // Higher ones draw later.
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::black;
    int cullingMask = -1;
    Ref<RenderTexture> targetTexture;  // None for the screen.

    // Takes over the other's settings and projection, but not its place.
    void CopyFrom(const Camera& other);

    Rect GetPixelRect() const;
    float Aspect() const;

    Matrix4 ViewMatrix() const;
    // Indexed [column][row]. One that is set holds, whatever the settings, until it is reset.
    Matrix4 ProjectionMatrix() const;
    void SetProjectionMatrix(const Matrix4& projection) { customProjection_ = projection; }
    void ResetProjectionMatrix() { customProjection_.reset(); }

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const {
        return ViewportToScreenPoint(WorldToViewportPoint(world));
    }
    Vector3 ScreenToWorldPoint(const Vector3& screen) const {
        return ViewportToWorldPoint(ScreenToViewportPoint(screen));
    }
    // From the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

    // Draws now, enabled or not. From one of its own render callbacks it raises an `Error`.
    void Render();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Matrix4> customProjection_;
    bool rendering_ = false;
};

}  // namespace vantro
