#include "slime/hosts/slimer.h"

#include "core/util/easing.h"
#include "engine/base/clock.h"
#include "engine/graphics/rendering.h"
#include "host_fixture.h"
#include "slime/records/slime_view_helper.h"

namespace vantro {
namespace {

using SlimerTest = HostTest<Slimer>;

TEST_F(SlimerTest, TakesItsStageAndSetsThePace) {
    EXPECT_EQ(Slimer::Instance(), &slime);
    EXPECT_EQ(slime.initialCameraSize, Camera::Main()->orthographicSize);
    EXPECT_THAT(Service<Rendering>().Cameras(), ElementsAre(slime.MainCamera.Get()));
    Step();
    EXPECT_EQ(Service<Clock>().targetFrameRate, 30);
    EXPECT_EQ(ReferenceFps(), 30);
}

TEST_F(SlimerTest, InitBuildsEverythingInsideTheCall) {
    GiveTexture(2048, 2, {200, 40, 40, 255});
    GiveDecorations(80);
    const Ref<Material> second = slime.childMaterials[1];
    const int queue = second->Queue();
    slime.isCreateActive = true;
    SlimeData record;
    record.slimeUUID = "mine";
    slime.Init(record);

    EXPECT_EQ(SlimeViewHelper::Instance().my_SlimeData.slimeUUID, "mine");
    EXPECT_EQ(slime.children.size(), 20u);
    EXPECT_EQ(second->Queue(), queue);
    EXPECT_EQ(slime.childMaterials[1]->Queue(), queue - 1);
    slime.Init(record);
    EXPECT_EQ(slime.childMaterials[1]->Queue(), queue - 1) << "a rebuild lowers a copy no further";

    std::vector<Color> pixels(2 * 4096);
    EXPECT_EQ(ErrorOf([&] { slime.ChangeArrayHueSaturation(pixels, 0, 0, 0); }),
              "pixels array size differs from defaultHSVs (8192 != 4096)");
    pixels.resize(4096);
    slime.ChangeArrayHueSaturation(pixels, 1.0f / 3, 0, 0);
    EXPECT_EQ(ToColor32(pixels.back()), Color32(40, 200, 40, 255));
}

TEST_F(SlimerTest, OnlyAMovingFingerThatItHeedsStirs) {
    slime.Init({});
    const auto stirs = [&](Action action, float x, int id = 0) {
        Touch(action, {x, 0}, id);
        return slime.IsFingerActive();
    };
    EXPECT_FALSE(stirs(Action::Down, 0));
    EXPECT_FALSE(stirs(Action::Move, 0.04f));
    EXPECT_TRUE(stirs(Action::Move, 0.1f));
    slime.DisableFingers();
    EXPECT_FALSE(stirs(Action::Move, 1));
    EXPECT_FALSE(stirs(Action::Down, 0, 1));
    EXPECT_TRUE(stirs(Action::Move, 1, 1));
}

// Triangles of the sheet that lie folded over their neighbours.
int FoldedTriangles(const SoftBody& body) {
    const int row = body.grid.meshXPointCount;
    const auto turn = [&](int a, int b, int c) {
        const Vector3 ab = body.meshPointPos[b] - body.meshPointPos[a],
                      ac = body.meshPointPos[c] - body.meshPointPos[a];
        return ab.x * ac.y - ab.y * ac.x;
    };
    int folded = 0;
    for (int y = 0; y + 1 < body.grid.meshYPointCount; ++y) {
        for (int x = 0; x + 1 < row; ++x) {
            const int i = x + y * row;
            folded += (turn(i, i + 1, i + row + 1) <= 0) + (turn(i, i + row + 1, i + row) <= 0);
        }
    }
    return folded;
}

// How far the vertex that differs most lies from its place in the other.
float Farthest(const std::vector<Vector3>& positions, const std::vector<Vector3>& others) {
    float farthest = 0;
    for (size_t i = 0; i < positions.size(); ++i) farthest = std::max(farthest, glm::distance(positions[i], others[i]));
    return farthest;
}

TEST_F(SlimerTest, AFoldHealsInAsManySecondsWhenFramesComeSlowOrUneven) {
    slime.physicsSpeed = 0.5f;
    slime.Init({});
    Step();
    // A finger that is flung across the sheet folds it.
    Touch(Action::Down, {-1, 0});
    Touch(Action::Move, {2.5f, 0.3f});
    Touch(Action::Up, {2.5f, 0.3f});
    ASSERT_GT(FoldedTriangles(slime.body), 5);
    const SoftBody folded = slime.body;
    const Random random = Service<Random>();

    const auto afterSeconds = [&](std::initializer_list<double> frameTimes) {
        slime.body = folded;
        Service<Random>() = random;
        for (double passed = 0; passed < 1 - 1e-6;) {
            for (const double frame : frameTimes) Step(1, frame), passed += frame;
        }
        return slime.body.meshPointPos;
    };
    const std::vector<Vector3> steady = afterSeconds({1.0 / Slimer::frameRate});
    EXPECT_EQ(FoldedTriangles(slime.body), 0);
    const struct {
        const char* name;
        std::initializer_list<double> frames;
        float near;  // Where a frame's time is not a whole number of steps, the easing of the speed falls differently.
    } cases[] = {
        {"a tenth of a second", {0.1}, 1e-4f},
        {"a steady frame, a stall and a slow one", {1.0 / 30, 0.2, 0.1}, 1e-4f},
        {"twenty frames a second, a step and a half each", {0.05}, 0.02f},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<Vector3> uneven = afterSeconds(test.frames);
        EXPECT_EQ(FoldedTriangles(slime.body), 0);
        EXPECT_LT(Farthest(uneven, steady), test.near);
    }

    // A longer stall is six steps and no more, as a frame of six steps is: what is past them is lost. Steady frames
    // first, so that no time is owed, and the speed settled, so that only the number of steps tells the frames apart.
    const auto afterOneFrame = [&](double frameTime) {
        afterSeconds({1.0 / Slimer::frameRate});
        slime.body = folded;
        slime.body.currentPhysicsSpeed = slime.physicsSpeed;
        Step(1, frameTime);
        return slime.body.meshPointPos;
    };
    const std::vector<Vector3> sixSteps = afterOneFrame(6.0 / Slimer::frameRate);
    EXPECT_LT(Farthest(afterOneFrame(9.0 / Slimer::frameRate), sixSteps), 1e-5f);
}

// In a frame that takes three steps the finger moves in the first and holds still in the others, as it does when the
// same three steps come in three frames.
TEST_F(SlimerTest, AFingerMovesOnceInASlowFrame) {
    slime.Init({});
    Step();
    Touch(Action::Down, {0, 0});
    const SoftBody start = slime.body;
    const auto moveTo = [&](float x) {
        Service<Input>().ReportTouch({0, Action::Move, Vector2(Camera::Main()->WorldToScreenPoint({x, 0, 0}))});
    };

    moveTo(0.6f);
    Step(3, 1.0 / Slimer::frameRate);
    const std::vector<Vector3> steady = slime.body.meshPointPos;
    moveTo(0);
    Step();
    slime.body = start;
    moveTo(0.6f);
    Step(1, 3.0 / Slimer::frameRate);
    EXPECT_LT(Farthest(slime.body.meshPointPos, steady), 1e-5f);
}

}  // namespace
}  // namespace vantro
