/*
 * Turns nine named spots into world points on the main camera's view, for scripts to ask for and
 * for a component that pins its object to one. A table ties each spot to a side, `ScreenPoint`
 * makes a point of the side, and `Place` moves the object there. Placing at the start goes by the
 * camera, while `LateUpdate` goes by the canvas if there is one.
 */
#include "activities/sprites/screen_anchor.h"

#include <array>

#include "activities/sprites/design_units.h"
#include "engine/base/profile.h"
#include "engine/graphics/camera.h"
#include "engine/scene/game_object.h"

namespace vantro {
namespace {

struct Spot {
    const char* getter;
    Vector2 side;
};

// In the order of `Native2dAnchor::Position`.
constexpr std::array<Spot, 9> spots{{
    {"GetScreenCenter", {0, 0}},
    {"GetScreenTopCenter", {0, 1}},
    {"GetScreenBottomCenter", {0, -1}},
    {"GetScreenMiddleLeft", {-1, 0}},
    {"GetScreenMiddleRight", {1, 0}},
    {"GetScreenTopLeft", {-1, 1}},
    {"GetScreenTopRight", {1, 1}},
    {"GetScreenBottomLeft", {-1, -1}},
    {"GetScreenBottomRight", {1, -1}},
}};

// The enum's number is the index, so the enum and the table must keep the same order: `TopLeft` is
// 5 and gives (-1, 1). For a number past 8 `at` throws.
Vector2 SideOf(Native2dAnchor::Position position) {
    return spots.at(static_cast<size_t>(position)).side;
}

}  // namespace

void Native2dScreenUtil::Describe(Description<Native2dScreenUtil>& type) {
    type.Name("Native2dScreenUtil").Constructor<>();
    type.StaticMethod("GetScreenWidth", [] { return ScreenSize().x; });
    type.StaticMethod("GetScreenHeight", [] { return ScreenSize().y; });
    // The pointer leads into the static table, so it still holds when a script calls the getter
    // long after this loop.
    for (const Spot& spot : spots) type.StaticMethod(spot.getter, [at = &spot] { return ScreenPoint(at->side); });
}

// Takes the world point half a screen beyond the left and bottom edges and turns its sign. For a
// view 10 wide centred on x = 3 that point is at -7, which gives 7.
Vector2 Native2dScreenUtil::ScreenSize() {
    const Camera& camera = Camera::RequireMain();
    const Vector2 half = Vector2(Service<Screen>().width, Service<Screen>().height) / 2.0f;
    return {-camera.ScreenToWorldPoint({-half.x, 0, 0}).x, -camera.ScreenToWorldPoint({0, -half.y, 0}).y};
}

// Adding the centre restores the full view that `ScreenSize` reduced: 7 + 3 = 10, so the right
// edge is at 3 + 10 / 2 = 8.
Vector2 Native2dScreenUtil::ScreenPoint(Vector2 side) {
    const Vector2 center(Camera::RequireMain().GetTransform().Position());
    return center + side * (ScreenSize() + center) / 2.0f;
}

void Describe(Description<Native2dAnchor::Position>& type) {
    using enum Native2dAnchor::Position;
    type.Name("Native2dAnchor.Position")
        .Enumerators({{"CENTER", Center},
                      {"TOP", Top},
                      {"BOTTOM", Bottom},
                      {"LEFT", Left},
                      {"RIGHT", Right},
                      {"TOP_LEFT", TopLeft},
                      {"TOP_RIGHT", TopRight},
                      {"BOTTOM_LEFT", BottomLeft},
                      {"BOTTOM_RIGHT", BottomRight}});
}

void Native2dAnchor::Describe(Description<Native2dAnchor>& type) {
    type.Name("Native2dAnchor").Base<Component>();
    type.Field("position", &Native2dAnchor::position);
    type.Field("updateAlways", &Native2dAnchor::updateAlways);
    type.Field("canvas", &Native2dAnchor::canvas);
}

void Native2dAnchor::LateUpdate() {
    if (!updateAlways && !Service<Profile>().IsEditor()) return;
    if (canvas) {
        PlaceByCanvas();
    } else {
        PlaceByScreen();
    }
}

Task Native2dAnchor::PlaceTwice() {
    PlaceByScreen();
    co_await EndOfFrame();
    // With `updateAlways` the placing is left to `LateUpdate`, whose canvas placement this pass
    // would overwrite.
    if (!updateAlways) PlaceByScreen();
}

void Native2dAnchor::PlaceByScreen() const {
    if (Camera::Main()) Place(Native2dScreenUtil::ScreenPoint(SideOf(position)), {0, 0});
}

void Native2dAnchor::PlaceByCanvas() const {
    const Vector2 offset = SideOf(position) * canvas->GetRect().Size() / 2.0f;
    Place(offset * canvas->LocalScale().x, Vector2(canvas->Position()) * unitsPerDesignPixel);
}

void Native2dAnchor::Place(Vector2 world, Vector2 localShift) const {
    Transform& transform = GetTransform();
    // Read before the move, because setting the world position with z = 0 changes the local z too.
    const float depth = transform.LocalPosition().z;
    transform.SetPosition({world, 0});
    transform.SetLocalPosition({Vector2(transform.LocalPosition()) + localShift, depth});
}

}  // namespace vantro
