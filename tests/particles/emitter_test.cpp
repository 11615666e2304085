/*
 * Steps a particle emitter by hand, without frames, and checks the mesh it fills, its particle
 * count and its completion callback. A test edits `config`, then `Begin` hands the emitter a copy,
 * so a later edit of `config` has no effect until the next `Begin`. `AdvanceTime` then moves time
 * on, and the results are read back from the vertices, with four corners to a particle. The script
 * tests build their own emitters through the Lua binding.
 */
#include "activities/particles/particle_2d.h"
#include "activities/particles/particle_2d_fenu.h"
#include "activities/particles/particle_2d_system.h"
#include "support/allocation_count.h"
#include "support/lua.h"

namespace vantro {
namespace {

// One emitter serves a whole test and may be begun several times. `completions` is not reset by
// `Begin`, so it adds up over those runs.
class EmitterTest : public EngineTest {
protected:
    // Nothing varies: particles of 20 x 10 that live for two seconds and fly to the right at 100.
    EmitterTest() {
        // The texture's 2:1 shape gives the particles their height: a size of 20 is the width, and
        // 20 * 4 / 8 = 10 the height.
        config.texture = Create<Texture2D>(8, 4);
        config.lifespanVariance = config.startSizeVariance = config.endSizeVariance = config.speedVariance = 0;
        config.emitAngle = config.emitAngleVariance = 0;
        config.startSize = config.endSize = 20;
        emitter.onComplete = [this] { ++completions; };
    }

    void Begin(bool prewarm = false) {
        emitter.Init(&transform, true);
        emitter.SetParticle2DConfigVO(std::make_shared<Particle2DConfig>(config), prewarm);
    }
    // One particle, just born, and no more to come.
    void BeginOne() {
        // The step is far shorter than the gap between two births, so a single particle appears.
        // `Stop` without an argument ends the emission but lets that particle live on.
        Begin();
        emitter.AdvanceTime(1e-7f);
        emitter.Stop();
    }
    void Run(float seconds, float step = 0.01f) {
        // Rounding keeps a quotient such as 89.99999 from losing a step.
        for (int i = 0; i < RoundToInt(seconds / step); ++i) emitter.AdvanceTime(step);
    }

    Vector2 Corner(int index) const { return emitter.GetMesh()->Vertices().at(index); }
    // The mean of two opposite corners is the centre at any size and rotation.
    Vector2 Center() const { return (Corner(0) + Corner(2)) / 2.0f; }
    int VisibleQuads() const {
        int count = 0;
        // A quad without a living particle stays in the mesh with its corners on one point, so a
        // quad counts as visible if its diagonal has a length.
        for (int i = 0; i < emitter.Capacity(); ++i) count += Corner(4 * i) != Corner(4 * i + 2);
        return count;
    }

    Transform& transform = GameObject::New("Emitter").GetTransform();
    Particle2DConfig config;
    Particle2D emitter;
    int completions = 0;
};

TEST_F(EmitterTest, ParticlesFollowTheirForces) {
    using Config = Particle2DConfig;
    // The expected places follow v * t + a * t * t / 2 after one second. With gravity (40, -60)
    // and a start straight up at 100, that is (20, 100 - 30). The tangential pull turns with the
    // particle, which costs it a little of its way in x. The radial case has done a quarter turn,
    // at half its life, when its radius is halfway to `minRadius`.
    const std::pair<void (*)(Config&), Vector2> cases[] = {
        {[](Config&) {}, {100, 0}},
        {[](Config& c) { c.emitAngle = pi / 2, c.gravityX = 40, c.gravityY = -60; }, {20, 70}},
        {[](Config& c) { c.radialAcceleration = 50; }, {125, 0}},
        {[](Config& c) { c.tangentialAcceleration = 10; }, {99.9f, 5}},
        {[](Config& c) { c.emitterType = EmitterType::RADIAL, c.rotatePerSecond = pi / 2, c.minRadius = 20; },
         {0, -60}},
    };
    const Config plain = config;
    for (const auto& [change, afterOneSecond] : cases) {
        // Starting again from `plain` keeps the forces of one case out of the next.
        change(config = plain);
        BeginOne();
        Run(1);
        // Steps of 0.01 can miss the formula by half a step's change of speed, which is 0.3 for an
        // acceleration of 60.
        EXPECT_THAT(Center(), IsNear(afterOneSecond, 0.5f));
    }
}

// One second is half of the lifespan, so each value is halfway: the size 40, the rotation pi / 2
// and the colour (0.5, 0.5, 1, 1).
TEST_F(EmitterTest, SizeRotationAndColorMoveFromBirthToDeath) {
    config.speed = 0;
    config.endSize = 60;
    config.endRotation = pi;
    config.startColor = {1, 0, 1, 1};
    config.endColor = {0, 1, 1, 1};
    config.enableLifeColor = true;
    config.lifeColors = std::make_shared<ColorGradient>(ColorGradient{{{0, Color::white}, {1, {1, 1, 1, 0.2f}}}});
    emitter.color = {0.8f, 0.4f, 1, 1};
    BeginOne();
    Run(1);
    // 40 x 20, and its top left corner has made a quarter turn.
    EXPECT_THAT(Corner(0), IsNear(Vector2(-10, -20), 0.01f));
    // This corner began at the bottom left, (-20, -10), and a counterclockwise quarter turn takes
    // (x, y) to (-y, x).
    EXPECT_THAT(Corner(1), IsNear(Vector2(10, -20), 0.01f));
    // The three colours multiply: 0.5 * 0.8 = 0.4 for red, 0.5 * 0.4 = 0.2 for green, and the life
    // colour's alpha is halfway from 1 to 0.2, which is 0.6.
    EXPECT_EQ(ToColor32(emitter.GetMesh()->Colors()[3]), ToColor32({0.4f, 0.2f, 1, 0.6f}));

    // Without a texture there is no shape to follow, and the quad is 2 x 2 whatever the start size
    // of 20 says.
    config.texture = nullptr;
    BeginOne();
    EXPECT_THAT(Corner(0), IsNear(Vector2(-1, 1), 0.01f));
}

TEST_F(EmitterTest, ASpriteGivesItsPartOfTheTextureAndItsShape) {
    const Ref<Texture2D> atlas = Create<Texture2D>(16, 8);
    config.texture = atlas;
    config.sprite = Create<Sprite>(*atlas, Rect{4, 0, 2, 4});
    BeginOne();
    // The sprite is 2 x 4, so a width of 20 makes a height of 40. The atlas's own shape no longer
    // counts.
    EXPECT_THAT(Corner(0), IsNear(Vector2(-10, 20), 0.01f));
    // The last quad has no particle yet, so the coordinates must be filled for the full capacity.
    // The sprite covers 4 / 16 to 6 / 16 across and 0 to 4 / 8 upwards.
    EXPECT_THAT(std::span(emitter.GetMesh()->Uvs()).last(4),
                ElementsAre(Vector2(0.375f, 0.5f), Vector2(0.375f, 0), Vector2(0.25f, 0), Vector2(0.25f, 0.5f)));

    SetGlobal("other", Create<Sprite>(*atlas, Rect{8, 4, 4, 2}));
    // Here the sprite changes after the emitter has its config, so `UpdateUV` has to write the
    // coordinates again. The corner checked last is at 8 / 16 and (4 + 2) / 8.
    RunLua(R"(
        emitter = Particle2D()
        emitter:Init(nil, true)
        emitter:SetParticle2DConfigVO(Particle2DConfig(), false)
        emitter.config.sprite = other
        emitter:UpdateUV())");
    EXPECT_EQ(Eval<Mesh*>("emitter.mesh")->Uvs().back(), Vector2(0.5f, 0.75f));
}

TEST_F(EmitterTest, OnlyThrownParticlesInTheWorldStayBehind) {
    config.speed = config.maxRadius = 0;
    // With a scale of 0.5, a particle left 4 behind in the world is 8 away in the mesh, so a
    // conversion that forgot the scale would show.
    transform.SetLocalScale(Vector3(0.5f));
    const std::tuple<SimulationSpace, EmitterType, float> cases[] = {{SimulationSpace::World, EmitterType::GRAVITY, 3},
                                                                     {SimulationSpace::Self, EmitterType::GRAVITY, 7},
                                                                     {SimulationSpace::World, EmitterType::RADIAL, 7}};
    for (const auto& [space, type, x] : cases) {
        emitter.simulationSpace = space;
        config.emitterType = type;
        transform.SetPosition({3, 1, 0});
        BeginOne();
        transform.SetPosition({7, 1, 0});
        Run(0.1f);
        EXPECT_THAT(transform.TransformPoint({Center(), 0}), IsNear(Vector3(x, 1, 0), 1e-4f));
        // The bounds are a fixed box around the emitter's position, in world units. Neither the
        // scale nor the particle left behind at 3 changes them.
        EXPECT_EQ(emitter.GetMesh()->GetBounds().Min(), Vector3(7 - 5000, 1 - 5000, -0.05f));
    }
}

TEST_F(EmitterTest, AnEffectThatDoesNotLoopCompletesOnceWithItsLastParticle) {
    config.isLooop = false;
    Begin(true);
    Run(0.5f);
    // 250 a second for half a second make 125, so the prewarming asked for above does not fill an
    // effect that does not loop.
    EXPECT_NEAR(emitter.NumParticles(), 125, 1);
    Run(2.4f);
    // After 2.9 seconds the emission has ended but the last particles still live, so completion
    // has to wait for them.
    EXPECT_FALSE(emitter.IsEmitting() || emitter.IsOver() || completions > 0);
    Run(1);
    EXPECT_TRUE(emitter.IsOver());
    EXPECT_EQ(completions, 1);

    config.lifespan = 0;
    Begin();
    Run(0.9f);
    // With a lifespan of 0 `IsOver` is true before the effect has run its time. The count is still
    // the 1 of the first run, and the second completion comes later.
    EXPECT_TRUE(emitter.IsOver() && completions == 1);
    Run(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(EmitterTest, AStepAllocatesNothingAndShowsOnlyTheLiving) {
    // Lives that differ this much make particles die out of the order of their birth, so gaps open
    // among the living.
    config.lifespanVariance = 1.9f;
    config.maxParticles = 20;
    Begin(true);
    EXPECT_GT(emitter.NumParticles(), 0);
    for (int i = 0; i < 300; ++i) {
        // The counter is read right around the step, so that the checks' own allocations stay out
        // of it.
        const size_t before = allocationCount;
        emitter.AdvanceTime(0.05f);
        ASSERT_EQ(allocationCount, before);
        ASSERT_EQ(VisibleQuads(), emitter.NumParticles());
    }
    emitter.Stop(true);
    // The quads must vanish in `Stop(true)` itself, as no step follows.
    EXPECT_EQ(VisibleQuads(), 0);
}

TEST_F(EmitterTest, NeitherComponentAllocatesToShowAStep) {
    auto& inWorld = Spawn<Particle2DSystem>("InWorld");
    inWorld.SetMaterial(&Material::DefaultSprite());
    for (ParticlePlayer* player : std::array<ParticlePlayer*, 2>{&inWorld, &Spawn<Particle2DFenu>("InUi")}) {
        player->configValues = std::make_shared<Particle2DConfig>(config);
        player->ResetParticle();
        // The first frames may allocate while the emitter and its mesh are set up. Just the later
        // step is measured.
        Step(2);
        const int particles = player->Emitter()->NumParticles();
        const size_t before = allocationCount;
        player->UpdateParticles();
        EXPECT_EQ(allocationCount, before);
        // A step that did nothing would allocate nothing either, so the count must also have
        // grown.
        EXPECT_GT(player->Emitter()->NumParticles(), particles);
    }
}

// `Populate` adds to what is there: 5, then -3 changes nothing, then 10 more stop at the capacity
// of 8. A rate of 0 / 0 is not a number and compares false with everything, yet must emit nothing.
// 1e30 a second for 0.01 seconds is far beyond an integer, so it has to be limited to the free
// places before it becomes a count.
TEST_F(EmitterTest, CountsAndRatesFromAScriptStayWithinBounds) {
    // The closing lines destroy the emitter inside its own callback, while `AdvanceTime` is still
    // running. That step, and steps after it, must cope with the mesh and config being gone.
    RunLua(R"(
        local emitter = Particle2D()
        emitter:Init(nil, false)
        emitter:SetParticle2DConfigVO(Particle2DConfig(), false)
        assert(emitter.emissionRate == 250 and not emitter.isPlaying and #emitter.vertices == 2000)
        emitter:Populate(100)

        emitter.capacity = 8
        assert(emitter.numParticles == 0 and #emitter.colors == 32)
        for _, case in ipairs({{5, 5}, {-3, 5}, {10, 8}}) do
            emitter:Populate(case[1])
            assert(emitter.numParticles == case[2])
        end
        for asked, got in pairs({[20000] = 16383, [-5] = 0}) do
            emitter.capacity = asked
            assert(emitter.capacity == got)
        end

        emitter.capacity = 8
        for _, rate in ipairs({-1, 0 / 0, 0}) do
            emitter.emissionRate = rate
            emitter:AdvanceTime(1)
            assert(emitter.numParticles == 0 and not emitter.isEmitting)
        end
        emitter.emissionTime = 3
        emitter:Play(5)
        assert(emitter.isPlaying and emitter.emissionTime == 3)
        emitter.emissionRate = 1e30
        emitter:AdvanceTime(0.01)
        assert(emitter.numParticles == 8)

        emitter.OnComplete = function() emitter:Destroy() end
        emitter:Stop()
        for _ = 1, 3 do emitter:AdvanceTime(10) end
        assert(emitter.isOver and not emitter.mesh and not emitter.config))");
}

}  // namespace
}  // namespace vantro
