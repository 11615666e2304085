// The size that a control keeps on any screen, so that a thumb can hit it.
#pragma once

#include <gtest/gtest.h>

#include "engine/base/profile.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/selectable.h"
#include "support/scene_queries.h"

namespace vantro {

// A thumb needs about 7 mm. Where a screen does not tell its density, a long one is taken for a phone, whose short side
// is about 63 mm, and a squarer one for a tablet, about 148 mm.
inline float ThumbInPixels(const Screen& screen) {
    constexpr float thumb = 7;  // Millimetres.
    if (screen.dpi > 0) return thumb / 25.4f * screen.dpi;
    const auto shortSide = static_cast<float>(std::min(screen.width, screen.height));
    const auto longSide = static_cast<float>(std::max(screen.width, screen.height));
    return thumb * shortSide / (shortSide / longSide < 0.65f ? 63.0f : 148.0f);
}

// Every control on the canvas of that name; on a canvas that a camera shows, in the pixels of that camera.
inline void ExpectEveryControlTakesAThumb(const Screen& screen, std::string_view canvasName = "Canvas") {
    constexpr float rounding = 0.999f;
    const float least = ThumbInPixels(screen) * rounding;
    GameObject& canvasObject = Service<Scene>().Require(canvasName);
    const Canvas& canvas = canvasObject.RequireComponent<Canvas>();
    const Camera* camera = canvas.renderMode == RenderMode::ScreenSpaceCamera ? canvas.worldCamera.Get() : nullptr;
    for (const Selectable* control : canvasObject.GetComponentsInChildren<Selectable>()) {
        const Rect area = WorldArea(*control);
        const auto onScreen = [camera](Vector2 point) {
            return camera ? Vector2(camera->WorldToScreenPoint(Vector3(point, 0))) : point;
        };
        const Vector2 size = glm::abs(onScreen(area.Max()) - onScreen(area.Min()));
        EXPECT_GE(std::min(size.x, size.y), least) << control->GetGameObject().Name() << " at " << screen.width;
    }
}

// Every sprite below that object that a finger touches (one with a 2D collider), as the main camera draws it.
inline void ExpectEverySpriteTakesAThumb(const Screen& screen, std::string_view layerName) {
    constexpr float rounding = 0.999f;
    const float least = ThumbInPixels(screen) * rounding;
    const Camera& camera = *Camera::Main();
    for (const Collider2D* collider : Service<Scene>().Require(layerName).GetComponentsInChildren<Collider2D>()) {
        const GameObject& sprite = collider->GetGameObject();
        const Bounds bounds = sprite.RequireComponent<Renderer>().GetBounds();
        const Vector2 size = glm::abs(Vector2(camera.WorldToScreenPoint(bounds.Max())) -
                                      Vector2(camera.WorldToScreenPoint(bounds.Min())));
        EXPECT_GE(std::min(size.x, size.y), least) << sprite.Name() << " at " << screen.width << "x" << screen.height;
    }
}

// The five screens that every screen is looked at on: phones of three shapes, a tablet, and a phone held sideways.
inline constexpr Screen everyScreen[] = {{540, 960}, {720, 1600}, {640, 1386}, {1536, 2048}, {960, 540}};

}  // namespace vantro
