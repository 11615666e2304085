/*
 * Opens the particles example as a user would, with a finger on the screen, and checks particle
 * counts and pixels. A second test reopens it on each listed screen and compares the galaxy's
 * highest corner with the hint above it.
 */
#include "activities/particles/particle_2d_system.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "support/app_test.h"
#include "support/lua.h"
#include "support/scene_queries.h"
#include "support/thumb_size.h"

namespace vantro {
namespace {

using ParticlesExample = AppTest;

// Works for objects with a `Particle2DFenu`. The galaxy has a `Particle2DSystem` and is reached
// through `ComponentOn` instead.
int CountOf(const std::string& object) {
    return Eval<int>("VantroEngine.GameObject.Find('" + object +
                     "'):GetComponent('Particle2DFenu').Emitter.numParticles");
}

TEST_F(ParticlesExample, TheFlameFollowsTheFingerAndTheButtonThrowsStars) {
    Open("particles");
    EXPECT_GT(CountOf("Halo"), 0);
    EXPECT_EQ(CountOf("Confetti"), 0);

    // `to` is computed from `from`, so their order in the declaration matters.
    const Vector2 from = Locate("Flame"), to(from.x * 0.4f, from.y);
    Pull(from, to);
    // The frames before the release give the flame time to arrive and to burn at its new place.
    Step(30);
    Release();
    Tap("Button");
    Step(20);
    EXPECT_GT(CountOf("Confetti"), 30);

    const Bitmap screen = Screenshot("particles");
    // The flame must still be there after the release, the tap and 20 more frames.
    EXPECT_GT(screen.At(to.x, to.y + 5).r, 200);
    EXPECT_GT(screen.At(Locate("Galaxy").x, Locate("Galaxy").y).b, 200);
}

// The highest point on the screen that one of the effect's live particles reaches.
float TopOf(const Particle2DSystem& effect) {
    const Particle2D& emitter = *effect.Emitter();
    const Transform& place = effect.GetTransform();
    float top = 0;
    // Living particles fill the front of the mesh, so the first four corners for each of them are
    // enough, and the collapsed quads behind are left out.
    for (int i = 0; i < 4 * emitter.NumParticles(); ++i) {
        const Vector3 world = place.TransformPoint(emitter.GetMesh()->Vertices()[i]);
        top = std::max(top, Camera::Main()->WorldToScreenPoint(world).y);
    }
    return top;
}

TEST_F(ParticlesExample, TheGalaxyStaysUnderTheTitlesOnEveryScreen) {
    for (const Screen& screen : everyScreen) {
        // The screen has to be chosen before `Open`, which lays the example out for it.
        options.screen = screen;
        Open("particles");
        Step(30);
        // y grows upwards, so `Min().y` is the hint's lower edge.
        EXPECT_LT(TopOf(ComponentOn<Particle2DSystem>("Galaxy")), WorldArea(ComponentOn<RectTransform>("Hint")).Min().y)
            << screen.width << " x " << screen.height;
    }
}

}  // namespace
}  // namespace vantro
