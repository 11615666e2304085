#include "engine/graphics/bitmap.h"
#include "support/app_test.h"
#include "support/lua.h"

namespace vantro {
namespace {

using ParticlesExample = AppTest;

int CountOf(const std::string& object) {
    return Eval<int>("VantroEngine.GameObject.Find('" + object +
                     "'):GetComponent('Particle2DFenu').Emitter.numParticles");
}

TEST_F(ParticlesExample, TheFlameFollowsTheFingerAndTheButtonThrowsStars) {
    Open("particles");
    EXPECT_GT(CountOf("Halo"), 0);
    EXPECT_EQ(CountOf("Confetti"), 0);

    const Vector2 from = Locate("Flame"), to(from.x * 0.4f, from.y);
    Pull(from, to);
    Step(30);
    Release();
    Tap("Button");
    Step(20);
    EXPECT_GT(CountOf("Confetti"), 30);

    const Bitmap screen = Screenshot("particles");
    EXPECT_GT(screen.At(to.x, to.y + 5).r, 200);
    EXPECT_GT(screen.At(Locate("Galaxy").x, Locate("Galaxy").y).b, 200);
}

}  // namespace
}  // namespace vantro
