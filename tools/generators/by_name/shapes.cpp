// A picture of smooth shapes, painted in order on a clear ground: panels, rings, shadows and icons.
//
//     {"size": [128, 128], "units": 24, "shapes": [{"line": [[5, 13], [10, 18], [19, 7]], "stroke": 3}]}
//
// The picture is "units" wide (by default its pixels), from the top left. A shape is one of "line" or "polygon"
// [[x, y], …], "circle" [x, y, radius], "arc" [x, y, radius, from, to] (degrees clockwise from the top) and "box"
// [left, top, right, bottom], with any of:
//
//     "round"   the radius of a box's corners, or how far a polygon swells
//     "smooth"  true makes a curve of the points
//     "stroke"  the width of the pen; a closed shape without one is filled
//     "blur"    how far the edge fades to either side
//     "color"   white by default, for an image to tint
//     "erase"   true cuts the shape out of what has been painted
#include "engine/graphics/bitmap.h"
#include "generators/outline.h"
#include "generators/recipe.h"

namespace vantro::generators {
namespace {

struct Shape {
    Outline outline;
    float swell = 0;
    float stroke = 0;
    float blur = 0;
    Color color;
    bool erases = false;

    float Coverage(Vector2 point, float pixel) const {
        float distance = outline.Distance(point) - swell;
        if (stroke > 0) distance = std::abs(distance) - stroke / 2;
        return blur > 0 ? 1 - glm::smoothstep(-blur, blur, distance) : Clamp01(0.5f - distance / pixel);
    }
};

Outline ReadOutline(const Recipe& shape, float round) {
    if (shape.Has("circle")) {
        const auto circle = shape.Get<std::array<float, 3>>("circle");
        return {{Vector2(circle[0], circle[1])}};
    }
    if (shape.Has("arc")) {
        const auto [x, y, radius, from, to] = shape.Get<std::array<float, 5>>("arc");
        return Outline::Arc({x, y}, radius, from, to);
    }
    if (shape.Has("box")) {
        const auto [left, top, right, bottom] = shape.Get<std::array<float, 4>>("box");
        const Vector2 min = Vector2(left, top) + round;
        const Vector2 max = Vector2(right, bottom) - round;
        return {{min, {max.x, min.y}, max, {min.x, max.y}}, true};
    }
    Outline outline{{}, shape.Has("polygon")};
    for (const auto& [x, y] : shape.Get<std::vector<std::array<float, 2>>>(outline.closed ? "polygon" : "line")) {
        outline.points.emplace_back(x, y);
    }
    if (outline.points.empty()) throw Error("A shape has no points");
    if (shape.Get("smooth", false)) outline.Smooth();
    return outline;
}

Shape ReadShape(const Json& json) {
    const Recipe shape(json.dump());
    const float swell = shape.Has("circle") ? shape.Get<std::array<float, 3>>("circle")[2] : shape.Get("round", 0.0f);
    return {ReadOutline(shape, swell),        swell,
            shape.Get("stroke", 0.0f),        shape.Get("blur", 0.0f),
            shape.Get("color", Color::white), shape.Get("erase", false)};
}

Color Paint(const std::vector<Shape>& shapes, Vector2 point, float pixel) {
    // Clear pixels take a shape's colour too, so that filtering leaves no dark rim.
    Color painted = shapes.front().color.WithAlpha(0);
    for (const Shape& shape : shapes) {
        const float cover = shape.Coverage(point, pixel) * shape.color.a;
        const float alpha = painted.a * (1 - cover) + (shape.erases ? 0 : cover);
        if (!shape.erases && cover > 0) painted = Lerp(painted, shape.color, cover / alpha);
        painted.a = alpha;
    }
    return painted;
}

}  // namespace

Bytes shapes(const Recipe& recipe) {
    const auto [width, height] = recipe.Get<std::array<int, 2>>("size");
    Bitmap picture(width, height);
    const float pixel = recipe.Get("units", static_cast<float>(width)) / static_cast<float>(width);
    std::vector<Shape> all;
    for (const Json& shape : recipe.Get<Json>("shapes")) all.push_back(ReadShape(shape));
    if (all.empty()) throw Error("\"shapes\" is empty");

    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.At(x, height - 1 - y) = ToColor32(Paint(all, (Vector2(x, y) + 0.5f) * pixel, pixel));
        }
    }
    return EncodePng(picture);
}

}  // namespace vantro::generators
