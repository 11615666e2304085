/*
 * Runs the same tests on both components that show an emitter, one in the world and one in the UI,
 * through scene data and Lua. `AddPlayer` builds the canvas and the effect, frames move time on,
 * and the tests compare pixels with the emitter's particle count. Drawing also advances a frame,
 * so `IsShown` is not a mere query.
 */
#include "engine/graphics/texture2d.h"
#include "engine/scene/scene_file.h"
#include "support/drawing_test.h"
#include "support/lua.h"

namespace vantro {
namespace {

// The parameter is the component's type name, used both in the scene data and in `GetComponent`.
class BothRenderers : public DrawingTest, public testing::WithParamInterface<std::string> {
protected:
    // The global `player`: still particles of half the screen's width, on the middle of a canvas, a pixel to the unit.
    // The picture comes from the material.
    void AddPlayer(const std::string& settings = "", const std::string& effect = "") {
        // `settings` and `effect` are pasted in front of other keys, so a text that is not empty
        // must end with a comma. 30 particles with a life of 0.5 seconds make a rate of 60 a
        // second, or one a frame.
        AddSceneObjects(R"({"objects": [{"name": "Canvas", "components": [
            {"type": "Canvas", "renderMode": "ScreenSpaceCamera"}],
            "children": [{"name": "Effect", "components": [{"type": ")" +
                        GetParam() + R"(", )" + settings + R"(
                "material": {"shader": "Shaders/Particle", "floats": {"_BlendDst": 10}},
                "configValues": {)" +
                        effect + R"( "maxParticles": 30, "lifespan": 0.5, "lifespanVariance": 0,
                    "speed": 0, "speedVariance": 0, "startColor": "#FFFFFF", "endColor": "#FFFFFF",
                    "startSize": 16, "endSize": 16, "startSizeVariance": 0, "endSizeVariance": 0}}]}]}]})");
        SetGlobal("camera", camera);
        RunLua("VantroEngine.GameObject.Find('Canvas'):GetComponent('Canvas').worldCamera = camera");
        // The texture arrives after the component exists but before its first frame, and the
        // effect needs it to start.
        SetGlobal("picture", Create<Texture2D>(FourColors(16)));
        RunLua("player = VantroEngine.GameObject.Find('Effect'):GetComponent('" + GetParam() + R"(')
                player.material.mainTexture = picture)");
    }

    // The point is the middle of one quarter of the picture, which covers 8 to 24 in both
    // directions.
    static bool IsShown() { return Draw().At(12, 12) != ToColor32(Color::black); }
    static int Count() { return Eval<int>("player.Emitter.numParticles"); }
};

TEST_P(BothRenderers, DrawThePictureUprightInTheirColor) {
    AddPlayer(R"("color": "#FFFF00",)");
    const Bitmap screen = Draw();
    // The colour multiplies the picture, and yellow has no blue: a blue quarter turns black and a
    // white one yellow.
    EXPECT_THAT(Quarters(screen.Cropped({8, 8, 16, 16})), AreColors(red, green, Color::black, {1, 1, 0, 1}));
    EXPECT_THAT(screen.At(6, 6), IsColor(Color::black));
    // The scene gave `configValues` no texture, so the player must have taken it over from the
    // material.
    EXPECT_TRUE(Eval<bool>("player.configValues.texture == picture and player.mainTexture == picture"));

    RunLua("player.enabled = false");
    EXPECT_FALSE(IsShown());
    RunLua("player.enabled = true");
    EXPECT_TRUE(IsShown());
}

TEST_P(BothRenderers, WaitForTheirDelay) {
    AddPlayer(R"("delayPlay": 0.5,)");
    // The frame that `IsShown` draws adds about 0.017, which still leaves the time under the delay
    // of 0.5.
    StepSeconds(0.45);
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(Count(), 0);
    StepSeconds(0.1);
    EXPECT_TRUE(IsShown());
}

TEST_P(BothRenderers, AreStartedPacedAndStoppedByAScript) {
    AddPlayer(R"("playOnAwake": false, "autoRemove": true, "speedScale": 2,)");
    Step(5);
    EXPECT_EQ(Count(), 0);
    RunLua("player:Play()");
    Step(5);
    // Five frames at double speed are 10 / 60 of a second, and at 60 a second that makes 10
    // particles.
    EXPECT_NEAR(Count(), 10, 1);

    // `Stop(false)` lets the living particles finish, and a speed of 0 halts their ageing, so they
    // outlast a second despite a life of 0.5.
    RunLua("player:Stop(false) player.speedScale = 0");
    StepSeconds(1);
    EXPECT_TRUE(IsShown());
    RunLua("player.speedScale = 1");
    StepSeconds(0.6);
    EXPECT_FALSE(IsShown());

    // The player is still there although `autoRemove` is set, so a stop by script does not remove
    // it. Prewarming fills it at once, before a frame has passed.
    RunLua("player.prewarm = true player:ResetParticle()");
    EXPECT_NEAR(Count(), 30, 1);
    Step();
    EXPECT_TRUE(IsShown());
    RunLua("player:Stop(true)");
    EXPECT_FALSE(IsShown());
}

TEST_P(BothRenderers, RemoveThemselvesAfterTheLastParticleAndSoDoTheirCopies) {
    // The last particle is born near 0.25 and dies near 0.75, so the player lives at 0.65 and is
    // gone at 0.85. The copy starts at 0.5 and ends near 1.25, which is why something is still
    // shown after the first has gone.
    AddPlayer(R"("autoRemove": true,)", R"("isLooop": false, "defaultDuration": 0.25,)");
    StepSeconds(0.5);
    RunLua("copy = VantroEngine.Object.Instantiate(player.gameObject, player.transform.parent)");
    StepSeconds(0.15);
    EXPECT_TRUE(Eval<bool>("VantroEngine.Object.IsAlive(player)"));
    StepSeconds(0.2);
    EXPECT_FALSE(Eval<bool>("VantroEngine.Object.IsAlive(player)"));
    EXPECT_TRUE(IsShown());
    StepSeconds(0.5);
    EXPECT_FALSE(Eval<bool>("VantroEngine.Object.IsAlive(copy)"));
}

TEST_P(BothRenderers, DrawAParticleOnlyWhileItLives) {
    AddPlayer(R"("simulationSpace": "Self",)", R"("isLooop": false, "defaultDuration": 0.25,)");
    // Three particles with a life of 0.3 are born 0.1 apart, at 0, 0.1 and 0.2, all within the
    // duration of 0.25. The last dies near 0.5, or frame 30, so 40 frames see the end too.
    RunLua("player.configValues.maxParticles, player.configValues.lifespan = 3, 0.3 player:ResetParticle()");
    int lived = 0;
    for (int frame = 1; frame <= 40; ++frame) {
        // The drawing comes first because it advances the frame. The count read after it belongs
        // to the same frame.
        const bool shown = IsShown();
        lived = std::max(lived, Count());
        EXPECT_EQ(shown, Count() > 0) << "frame " << frame << " with " << Count() << " particles";
    }
    EXPECT_EQ(lived, 3);
}

TEST_P(BothRenderers, MakeNothingWithoutATexture) {
    AddPlayer();
    RunLua("player.material.mainTexture = nil");
    EXPECT_FALSE(IsShown());
    // Without a texture there is no emitter, and each of these calls has to do without one.
    RunLua("player:Play() player:Stop(true) player:ResetParticle() assert(not player.Emitter)");
}

INSTANTIATE_TEST_SUITE_P(, BothRenderers, testing::Values("Particle2DSystem", "Particle2DFenu"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace vantro
