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

}  // namespace
}  // namespace vantro
