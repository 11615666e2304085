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
    // Frames of a tenth of a second; and a steady frame, a stall and a slow one.
    for (const auto& frames : {std::initializer_list<double>{0.1}, {1.0 / 30, 0.2, 0.1}}) {
        const std::vector<Vector3> uneven = afterSeconds(frames);
        EXPECT_EQ(FoldedTriangles(slime.body), 0);
        for (size_t i = 0; i < steady.size(); ++i) ASSERT_NEAR(glm::distance(uneven[i], steady[i]), 0, 1e-4f) << i;
    }
}

}  // namespace
}  // namespace vantro
