/*
 * Checks when the rebuild cycle does its work and that it survives elements that misbehave. Small
 * subclasses hook into a rebuild to count it, record its stages or alter its mesh. The tests then
 * compare counters, the recorded order or the drawn colours after one or more frames. Elements
 * enter the queue by changing or by an explicit QueueLayout, and the frame works the queue off.
 */
#include "canvas/canvas_test.h"
#include "engine/graphics/draw_counters.h"
#include "engine/ui/graphic/mesh_effect.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "engine/ui/text/text.h"

namespace vantro {
namespace {

using enum CanvasUpdate;

// Reports each stage after the base class has handled it. Set onRebuild before the first frame, as
// calling an empty std::function throws.
struct Probe : Graphic {
    std::function<void(CanvasUpdate)> onRebuild;

    void Rebuild(CanvasUpdate stage) override {
        Graphic::Rebuild(stage);
        onRebuild(stage);
    }
};

struct CountingColumn : VerticalLayoutGroup {
    int rebuilds = 0;

    void Rebuild(CanvasUpdate stage) override {
        VerticalLayoutGroup::Rebuild(stage);
        // One pass calls Rebuild for several stages, so counting only Layout gives one per pass.
        rebuilds += stage == Layout;
    }
};

struct KeepFirstTriangle : MeshEffect {
    void ModifyMesh(UiMesh& mesh) override {
        std::vector<UiVertex> stream = mesh.TriangleStream();
        // Three vertices of the stream make one triangle, so half of a box's quad remains.
        stream.resize(3);
        mesh.SetTriangleStream(stream);
    }
};

using RebuildTest = CanvasTest;

TEST_F(RebuildTest, ACanvasInWhichNothingChangedRebuildsNothing) {
    auto& column = Add<CountingColumn>({0, 0, 100, 100});
    column.GetGameObject().AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    Text& label = Add<Text>({0, 0, 100, 0}, &column);
    label.GetGameObject().AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    label.SetText("Goo");
    Image& box = AddBox({0, 0, 10, 10}, red);
    const auto work = [&] {
        const DrawCounters& counters = Service<DrawCounters>();
        return std::array<int64_t, 5>{column.rebuilds, int64_t(label.GetRenderer().MeshVersion()),
                                      int64_t(box.GetRenderer().MeshVersion()), counters.meshUploads,
                                      counters.textureUploads};
    };
    Draw();
    auto expected = work();
    // One pass is enough although the column and its label both have fitters that change their
    // heights.
    EXPECT_EQ(column.rebuilds, 1);

    // Setting the value that is already there must not mark anything as changed.
    label.SetText("Goo");
    box.SetColor(red);
    for (int i = 0; i < 3; ++i) Draw();
    EXPECT_EQ(work(), expected);

    // A move makes no new mesh, and sends only the four arrays of the batch that it is in.
    RectOf(box).SetAnchoredPosition({8, 8});
    Draw();
    // Index 3 is meshUploads. The mesh versions, the column's count and the texture uploads stay
    // as they were.
    expected[3] += 4;
    EXPECT_EQ(work(), expected);
}

TEST_F(RebuildTest, StagesRunInOrderWithParentsFirst) {
    Probe& parent = Add<Probe>({0, 0, 10, 10});
    Probe& child = Add<Probe>({0, 0, 10, 10}, &parent);
    std::string order;
    parent.onRebuild = [&](CanvasUpdate stage) { order += fmt::format("P{} ", int(stage)); };
    child.onRebuild = [&](CanvasUpdate stage) { order += fmt::format("c{} ", int(stage)); };
    // The child is queued before its parent, and twice. It must still run after the parent and
    // only once in each stage.
    for (Probe* probe : {&child, &parent, &child}) Service<RebuildCycle>().QueueLayout(*probe);
    // The second frame adds nothing to the order, which shows that the queue was emptied by the
    // first.
    Step(2);
    EXPECT_EQ(order, "P0 c0 P1 c1 P2 c2 P3 c3 P4 c4 ");
}

TEST_F(RebuildTest, SurvivesElementsThatFailDestroyOrKeepQueueingEachOther) {
    Probe& first = Add<Probe>({0, 0, 10, 10});
    Probe& second = Add<Probe>({0, 0, 10, 10});
    // Each rebuild marks the other element as changed, and the second even starts the cycle from
    // within itself. The test passes this point only if Step returns.
    first.onRebuild = [&](CanvasUpdate) { second.SetVerticesDirty(); };
    second.onRebuild = [&](CanvasUpdate) {
        first.SetVerticesDirty();
        Service<RebuildCycle>().Run();
    };
    Step();

    // The callback reaches the object through this Ref, because the reference second dangles once
    // the object is destroyed.
    const Ref<GameObject> doomed = &second.GetGameObject();
    // Both are queued when the first destroys the second and then throws. The new box must still
    // be drawn in that frame, with the error kept for TakeUncaught.
    second.SetVerticesDirty();
    first.SetVerticesDirty();
    first.onRebuild = [&](CanvasUpdate) {
        DestroyImmediate(doomed);
        throw Error("Broken");
    };
    AddBox({50, 50, 10, 10}, red);
    EXPECT_EQ(ColorsAt({{55, 55}}), "F00");
    EXPECT_THAT(TakeUncaught(), Contains(HasSubstr("Broken")));
}

TEST_F(RebuildTest, AnEffectChangesTheMeshWhileItIsEnabled) {
    Image& box = AddBox({0, 0, 100, 100}, red);
    // The box already has its mesh here, so adding the effect has to cause a rebuild by itself, as
    // disabling it does below.
    Step();
    auto& effect = box.GetGameObject().AddComponent<KeepFirstTriangle>();
    EXPECT_EQ(ColorsAt({{90, 90}, {10, 10}}), "F00 000");
    effect.SetEnabled(false);
    EXPECT_EQ(ColorsAt({{90, 90}, {10, 10}}), "F00 F00");
}

}  // namespace
}  // namespace vantro
