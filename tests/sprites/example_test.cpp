/*
 * Plays the sprites scene by touch, on the usual screen and on one held sideways. Each fixture
 * opens the scene in its constructor, so every test begins with a fresh one. Objects are found by
 * name, the sweets as clones, and feeding shows in the blob's colour, which becomes that of the
 * sweet it ate.
 */
#include "activities/sprites/skewed_sprite.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "support/app_test.h"
#include "support/scene_queries.h"

namespace vantro {
namespace {

class SpritesExampleTest : public AppTest {
protected:
    SpritesExampleTest() { Open("sprites"); }
};

TEST_F(SpritesExampleTest, TheBlobEatsWhatReachesItAndTheTrayFillsAgain) {
    const Color hungry = ComponentOn<SpriteRenderer>("Blob").color;
    for (const std::string name : {"Snap", "Fly", "Grow", "Shrink", "Fade", "Vanish"}) {
        const Vector2 slot = Locate(name + "(Clone)");
        Drag(slot, Locate("Masks"));
        StepSeconds(1.6);
        // Goes by name and place, so it holds for a sweet that was sent back as well as for a new
        // one in the same slot.
        EXPECT_THAT(Locate(name + "(Clone)"), IsNear(slot, 0.01)) << name;
    }
    EXPECT_EQ(ComponentOn<SpriteRenderer>("Blob").color, hungry);

    // Read before the feeding, since the sweet is gone afterwards.
    const Color flavour = ComponentOn<SpriteRenderer>("Fly(Clone)").color;
    // The finger stays down until `Release`, so the mouth can be seen open while the sweet is held
    // over the blob.
    Pull(Locate("Fly(Clone)"), Locate("Blob"));
    Step(20);
    EXPECT_GT(ComponentOn<Transform>("Mouth").LocalScale().x, 0);
    Screenshot("sprites_feeding");
    Release();
    StepSeconds(0.7);
    EXPECT_FALSE(IsShown("Fly(Clone)"));
    EXPECT_EQ(ComponentOn<SpriteRenderer>("Blob").color, flavour);
}

TEST_F(SpritesExampleTest, AFlowerShakesAndTheSkySparkles) {
    Tap("Poppy");
    // The flower leans to both sides; either counts.
    StepUntil([] { return std::abs(ComponentOn<USprite>("Poppy").Quad().shape.skew.x) > 0.35f; }, 0.5);
    // Shows that the flower did not set off the sparkle, so the tap on the title must have.
    EXPECT_EQ(ComponentOn<Transform>("Sparkle").LocalScale().x, 0);

    Tap("Title");
    EXPECT_GT(ComponentOn<Transform>("Sparkle").LocalScale().x, 0);
    EXPECT_THAT(Locate("Sparkle"), IsNear(Locate("Title"), 0.01));
}

// Held sideways, the cards stand side by side: each sweet on the feeding card, the flowers below the masks and clear of
// both cards, and a sweet still feeds the blob.
class SpritesHeldSidewaysTest : public AppTest {
protected:
    SpritesHeldSidewaysTest() {
        // Has to be set before `Open`, which starts the app with these options.
        options.screen = {960, 540};
        Open("sprites");
        Step(2);
    }
};

TEST_F(SpritesHeldSidewaysTest, LaysTheCardsSideBySideAndStillFeeds) {
    const auto area = [](std::string_view name) {
        const Bounds bounds = ComponentOn<Renderer>(name).GetBounds();
        return Rect::FromCorners(Vector2(bounds.Min()), Vector2(bounds.Max()));
    };
    const auto inside = [](const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x &&
               inner.Max().y <= outer.Max().y;
    };
    // It is enough that one axis separates them. Touching edges count as apart: one that ends at x
    // = 2 and one that begins there do not overlap.
    const auto apart = [](const Rect& a, const Rect& b) {
        return a.Max().x <= b.x || b.Max().x <= a.x || a.Max().y <= b.y || b.Max().y <= a.y;
    };
    const Rect feeding = WorldArea(ComponentOn<RectTransform>("Feeding"));
    const Rect masks = WorldArea(ComponentOn<RectTransform>("Masks"));
    EXPECT_LT(feeding.Max().x, masks.x);
    for (const std::string name : {"Snap", "Fly", "Grow", "Shrink", "Fade", "Vanish"}) {
        EXPECT_TRUE(inside(area(name + "(Clone)"), feeding)) << name;
    }
    for (const char* name : {"Daisy", "Aster", "Cosmos", "Poppy", "Clover"}) {
        EXPECT_TRUE(apart(area(name), feeding) && apart(area(name), masks)) << name;
    }

    const Color flavour = ComponentOn<SpriteRenderer>("Grow(Clone)").color;
    Drag(Locate("Grow(Clone)"), Locate("Blob"));
    StepSeconds(1);
    EXPECT_EQ(ComponentOn<SpriteRenderer>("Blob").color, flavour);
}

}  // namespace
}  // namespace vantro
