// The size that a control keeps on any screen, so that a thumb can hit it.
#pragma once

#include <gtest/gtest.h>

#include "engine/base/profile.h"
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

inline void ExpectEveryControlTakesAThumb(const Screen& screen) {
    const float least = ThumbInPixels(screen);
    for (const Selectable* control : Service<Scene>().Require("Canvas").GetComponentsInChildren<Selectable>()) {
        const Vector2 size = WorldArea(*control).Size();
        EXPECT_GE(std::min(size.x, size.y), least) << control->GetGameObject().Name() << " at " << screen.width;
    }
}

// The five screens that every screen is looked at on: phones of three shapes, a tablet, and a phone held sideways.
inline constexpr Screen everyScreen[] = {{540, 960}, {720, 1600}, {640, 1386}, {1536, 2048}, {960, 540}};

}  // namespace vantro
