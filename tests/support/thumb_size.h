// The size that a control keeps on any screen, so that a thumb can hit it.
#pragma once

#include <map>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/base/profile.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider_2d.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/graphic/mask.h"
#include "engine/ui/text/text.h"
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

// A part of a screen that the player reads or touches: where it lies on the screen, and how large it is there, in
// pixels: a text by its em, anything else by its shorter side.
struct SeenPart {
    Rect area;  // The part that lies on the screen.
    float size = 0;
    bool isShade = false;  // A shadow or a faint backdrop, which may fall on anything.
    bool isWhole = true;   // No edge of the screen cuts it.
};

// By path; a second part of the same path gets a "#2".
using SeenParts = std::map<std::string, SeenPart>;

// A part wholly beyond the screen's edges is kept, without an area, so that it counts as cut off.
inline void AddSeenPart(SeenParts& parts, std::string name, Rect area, float size, bool isShade = false) {
    constexpr float rounding = 1;  // Pixels.
    const Rect screen{0, 0, static_cast<float>(Service<Screen>().width), static_cast<float>(Service<Screen>().height)};
    if (area.width < rounding || area.height < rounding) return;
    Vector2 low = glm::max(area.Min(), screen.Min()), high = glm::min(area.Max(), screen.Max());
    // A backdrop, which fills the screen, may run past its edges.
    const bool isWhole = (low == screen.Min() && high == screen.Max()) ||
                         (glm::all(glm::lessThanEqual(low - area.Min(), Vector2(rounding))) &&
                          glm::all(glm::lessThanEqual(area.Max() - high, Vector2(rounding))));
    if (high.x - low.x < rounding || high.y - low.y < rounding) low = high = screen.Min();
    const std::string path = name;
    for (int copy = 2; parts.contains(name); ++copy) name = path + "#" + std::to_string(copy);
    parts[name] = {Rect::FromCorners(low, high), size, isShade, isWhole};
}

// Where a text's words lie in the world: its rectangle, less the room that its alignment leaves free.
inline Rect DrawnArea(const Text& text) {
    const auto& rect = text.GetGameObject().RequireComponent<RectTransform>();
    const Rect whole = rect.GetRect();
    const Vector2 words = glm::min(whole.Size(), Vector2(text.PreferredWidth(), text.PreferredHeight()));
    const Vector2 spare = whole.Size() - words;
    const Vector2 leading = LeadingShare(text.Alignment());
    const Vector2 low(whole.x + spare.x * leading.x, whole.Max().y - spare.y * leading.y - words.y);
    const auto inWorld = [&](Vector2 local) { return Vector2(rect.TransformPoint(Vector3(local, 0))); };
    return Rect::FromCorners(inWorld(low), inWorld(low + words));
}

// Every text and picture that shows on the canvas of that name, in the pixels of the camera that shows it.
inline SeenParts WhatThePlayerSees(std::string_view canvasName = "Canvas") {
    GameObject& canvasObject = Service<Scene>().Require(canvasName);
    const Canvas& canvas = canvasObject.RequireComponent<Canvas>();
    const Camera* camera = canvas.renderMode == RenderMode::ScreenSpaceCamera ? canvas.worldCamera.Get() : nullptr;
    const auto onScreen = [camera](Vector3 point) {
        return camera ? Vector2(camera->WorldToScreenPoint(point)) : Vector2(point);
    };
    SeenParts parts;
    for (const Graphic* graphic : canvasObject.GetComponentsInChildren<Graphic>()) {
        const GameObject& object = graphic->GetGameObject();
        const float alpha = graphic->GetColor().a * CanvasGroup::InheritedAlpha(object);
        if (alpha < 0.05f) continue;
        const bool isShade = object.Name() == "Shadow" || (!graphic->raycastTarget && alpha <= 0.4f);
        const auto* text = dynamic_cast<const Text*>(graphic);
        const Rect area = text ? DrawnArea(*text) : WorldArea(*graphic);
        Vector2 low = onScreen(Vector3(area.Min(), 0)), high = onScreen(Vector3(area.Max(), 0));
        const Vector2 size = glm::abs(high - low);
        std::tie(low, high) = std::pair(glm::min(low, high), glm::max(low, high));
        // What a mask hides is not seen.
        for (const Transform* above = object.GetTransform().Parent(); above; above = above->Parent()) {
            const auto* mask = above->GetGameObject().GetComponent<Mask>();
            if (!mask || !mask->IsActiveAndEnabled()) continue;
            const Rect window = WorldArea(*mask);
            const Vector2 a = onScreen(Vector3(window.Min(), 0)), b = onScreen(Vector3(window.Max(), 0));
            low = glm::max(low, glm::min(a, b));
            high = glm::min(high, glm::max(a, b));
        }
        float seen = std::min(size.x, size.y);
        if (text) {
            if (text->GetText().empty()) continue;
            const Transform& transform = object.GetTransform();
            const float em = glm::distance(onScreen(transform.TransformPoint({0, 1, 0})),
                                           onScreen(transform.TransformPoint({0, 0, 0})));
            seen = em * static_cast<float>(text->FontSize());
        }
        AddSeenPart(parts, object.GetTransform().Path(), Rect::FromCorners(low, high), seen, isShade);
    }
    return parts;
}

// Held sideways, a phone shows each part at four fifths of its size upright at least, lays apart what lies apart
// upright, and lets no edge of the screen cut what it shows whole upright. Parts that only one of the two shows are
// not compared.
inline void ExpectSidewaysLikeUpright(const SeenParts& upright, const SeenParts& sideways) {
    constexpr float keptShare = 0.8f * 0.999f;
    constexpr float touching = 2;  // Pixels of overlap that rounding gives to parts that only meet.
    const auto overlap = [](const Rect& a, const Rect& b) {
        const Vector2 size = glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min());
        return size.x > touching && size.y > touching;
    };
    for (auto part = sideways.begin(); part != sideways.end(); ++part) {
        const auto before = upright.find(part->first);
        if (before == upright.end()) continue;
        EXPECT_GE(part->second.size, keptShare * before->second.size) << part->first << " is smaller sideways";
        if (part->second.isShade) continue;
        EXPECT_TRUE(part->second.isWhole || !before->second.isWhole) << part->first << " is cut off sideways";
        for (auto other = std::next(part); other != sideways.end(); ++other) {
            if (other->second.isShade || other->first.starts_with(part->first + "/")) continue;  // Or within it.
            const auto otherBefore = upright.find(other->first);
            if (otherBefore == upright.end() || overlap(before->second.area, otherBefore->second.area)) continue;
            EXPECT_FALSE(overlap(part->second.area, other->second.area))
                << part->first << " overlaps " << other->first << " only sideways";
        }
    }
}

// The screens that every screen is looked at on: phones of three shapes, a tablet, and phones of two shapes held
// sideways, the wide one as long as the tallest phones are.
inline constexpr Screen everyScreen[] = {{540, 960}, {720, 1600}, {640, 1386}, {1536, 2048}, {960, 540}, {1440, 720}};

// Phones upright and held sideways, as a screen held sideways is compared with itself upright: 16:9, 2:1 and the
// longest, 20:9.
inline constexpr std::pair<Screen, Screen> everyPhoneTurned[] = {
    {{540, 960}, {960, 540}}, {{720, 1440}, {1440, 720}}, {{720, 1600}, {1600, 720}}};

}  // namespace vantro
