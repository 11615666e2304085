/*
 * Drives a list that keeps cells just for the items in view, by finger, by direct calls and with
 * settings that make no sense. The data source names each cell after its item's index, so a
 * raycast at a point tells which item lies there. The tests step a frame after they set a count,
 * but read the cells straight after RefillCells.
 */
#include "engine/ui/scroll/recycling_list.h"

#include "engine/reflect/object_store.h"
#include "pointer_test.h"

namespace vantro {
namespace {

// Names each cell after its item.
struct Namer : ListDataSource {
    int fills = 0;
    std::function<void()> afterFill;

    void ProvideData(Transform& cell, int index) override {
        cell.SetName(std::to_string(index));
        ++fills;
        if (afterFill) afterFill();
    }
};

// A view of 400 by 400, with cells of 90 every 100.
class RecyclingListTest : public PointerTest {
protected:
    RecyclingListTest() {
        list->content = &Spawn<RectTransform>("Content", &list->GetTransform());
        list->cellTemplate = &Panel("Cell", {0, 0, 90, 90});
        list->cellTemplate->SetActive(false);
        list->spacing = {10, 10};
        list->padding = 5;
    }

    // The item that a finger finds there.
    static std::string At(Vector2 point) { return Service<EventSystem>().RaycastAll(point).at(0).gameObject->Name(); }

    Ref<RecyclingList> list = &Panel("List", {0, 0, 400, 400}).AddComponent<RecyclingList>();
    Namer& namer = list->GetGameObject().AddComponent<Namer>();
};

TEST_F(RecyclingListTest, HoldsOnlyTheCellsInViewAndFillsEachItemOnce) {
    list->inertia = false;
    list->SetTotalCount(10'000);
    Step();
    EXPECT_EQ(list->content->ChildCount(), 4);
    EXPECT_EQ(At({200, 350}), "0");
    const size_t objects = Service<ObjectStore>().Count(TypeOf<GameObject>());

    // Ten swipes of 325 scroll by 3250, as nothing coasts. Item i covers 5 + 100i to 95 + 100i, so
    // the point 10 below the top edge is at 3260, in item 32, and the one 390 below it at 3640, in
    // item 36.
    for (int i = 0; i < 10; ++i) Swipe({200, 50}, {200, 375});
    EXPECT_EQ(At({200, 390}), "32");
    EXPECT_EQ(At({200, 10}), "36");
    EXPECT_EQ(namer.fills, 37);
    // The view now cuts through items 32 and 36 and so needs a fifth cell; the others were reused.
    EXPECT_EQ(Service<ObjectStore>().Count(TypeOf<GameObject>()), objects + 1);
}

TEST_F(RecyclingListTest, RunsSidewaysInLanesAndIsExactAtItsFarEnd) {
    list->horizontal = true;
    list->lanes = 2;
    // An odd count in two lanes leaves one item in the last column, hence 3 * 2 + 1 = 7 cells.
    // That column lies near 1.07e11, where neighbouring floats are 8192 apart, so a place within
    // 0.01 cannot come from a float offset counted from the first item.
    list->SetTotalCount(INT_MAX);
    list->RefillCells(INT_MAX);
    EXPECT_EQ(list->content->ChildCount(), 7);
    Swipe({300, 200}, {100, 200});
    StepSeconds(1);
    EXPECT_THAT(list->CellOf(INT_MAX - 1)->Position(), IsNear(Vector3(350, 250, 0), 0.01f));
    EXPECT_THAT(list->CellOf(INT_MAX - 2)->Position(), IsNear(Vector3(250, 150, 0), 0.01f));
}

TEST_F(RecyclingListTest, FollowsAChangedCountAndReplacesADestroyedCell) {
    list->SetTotalCount(1000);
    list->RefillCells(500);
    EXPECT_EQ(At({200, 350}), "500");

    list->SetTotalCount(2);
    Step();
    EXPECT_EQ(At({200, 350}), "0");
    EXPECT_EQ(At({200, 150}), "List");
    DestroyImmediate(&list->CellOf(1)->GetGameObject());
    Step();
    EXPECT_EQ(At({200, 250}), "1");

    list->SetTotalCount(-3);
    Step();
    EXPECT_EQ(list->content->ChildCount(), 0);
}

TEST_F(RecyclingListTest, ItsSourceMayChangeOrDestroyItWhileFilling) {
    list->SetTotalCount(100);
    // Refilling from within a fill must come to an end, and the count of 1 set there must win over
    // the 100.
    namer.afterFill = [&] {
        list->SetTotalCount(1);
        list->RefillCells();
    };
    Step(2);
    EXPECT_EQ(list->content->ChildCount(), 1);

    list->SetTotalCount(100);
    // The namer sits on the list's own object, so neither may be used after this; `list` is a Ref
    // and can still be asked.
    namer.afterFill = [&] { DestroyImmediate(&list->GetGameObject()); };
    Step(2);
    EXPECT_FALSE(list);
}

TEST_F(RecyclingListTest, SenselessSettingsMakeNoEndlessCells) {
    list->SetTotalCount(INT_MAX);
    for (const float bad : {-1e30f, NAN, 1e30f}) {
        list->lanes = TruncateToInt(bad);
        list->spacing = Vector2(bad);
        list->velocity = Vector2(bad);
        Step();
        EXPECT_LE(list->content->ChildCount(), 500);
    }
    list->cellTemplate = &list->GetGameObject();
    Step(3);
    // Three frames with the bad template give one report, not three.
    EXPECT_THAT(TakeUncaught(), ElementsAre(HasSubstr("own content")));
}

}  // namespace
}  // namespace vantro
