#include "activities/sprites/skewed_sprite.h"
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
        EXPECT_THAT(Locate(name + "(Clone)"), IsNear(slot, 0.01)) << name;
    }
    EXPECT_EQ(ComponentOn<SpriteRenderer>("Blob").color, hungry);

    const Color flavour = ComponentOn<SpriteRenderer>("Fly(Clone)").color;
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
    StepUntil([] { return std::abs(ComponentOn<USprite>("Poppy").Quad().shape.skew.x) > 0.35f; }, 0.5);
    EXPECT_EQ(ComponentOn<Transform>("Sparkle").LocalScale().x, 0);

    Tap("Title");
    EXPECT_GT(ComponentOn<Transform>("Sparkle").LocalScale().x, 0);
    EXPECT_THAT(Locate("Sparkle"), IsNear(Locate("Title"), 0.01));
}

}  // namespace
}  // namespace vantro
