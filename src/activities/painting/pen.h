// How a pen leaves marks on a render texture. Points are pixels from the top left, with y growing downwards.
#pragma once

#include <optional>

#include "engine/graphics/immediate.h"

namespace vantro {

struct Pen {
    Material& material;
    Texture* shape = nullptr;
    float scale = 1;
    // A mark that lies outside is left out. None: everything is drawn.
    std::optional<Rect> bounds;

    // A solid line with round ends, as wide as the shape, or without one twice `scale`.
    void DrawLine(Immediate& target, Vector2 from, Vector2 to, const Color& color) const;
    // The shape, again and again from `from` to just short of `to`, in one draw call. `spacing` is a share of its size.
    void DrawStamps(Immediate& target, Vector2 from, Vector2 to, float spacing) const;
    void DrawStamp(Immediate& target, Vector2 center) const;

private:
    Vector2 StampSize() const;
    bool Reaches(const Rect& mark) const;
};

}  // namespace vantro
