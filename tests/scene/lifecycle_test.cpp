/*
 * Pins down the order in which components wake, update and are destroyed, and when handles to them
 * become empty. Probes write each callback to a shared journal, and a test can hook a callback to
 * act at that exact moment. Taking the journal also empties it, so each comparison covers just
 * what happened since the last one.
 */
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "support/probe.h"

namespace vantro {
namespace {

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, AComponentWakesWhenItsObjectIsFirstActive) {
    GameObject& parent = GameObject::New("Parent");
    parent.SetActive(false);
    // The probe is enabled itself, but its parent is inactive, so not even `Awake` may run.
    Spawn<Probe>("A", &parent.GetTransform());
    Step();
    EXPECT_THAT(Probe::TakeJournal(), IsEmpty());

    parent.SetActive(true);
    Step(2);
    // Switching off and on again repeats `OnDisable` and `OnEnable`, but `Awake` and `Start` stay
    // one-time events.
    parent.SetActive(false);
    parent.SetActive(true);
    Step();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.Update",
                                                  "A.OnDisable", "A.OnEnable", "A.Update"));
}

TEST_F(LifecycleTest, DestructionWaitsForTheFramesEndAndEmptiesHandles) {
    const Ref<Probe> parent = &Spawn<Probe>("A");
    const Ref<Probe> child = &Spawn<Probe>("B", &parent->GetTransform());
    // The parent's `OnDestroy` has already run at this point, yet its handle still works: handles
    // empty only after the callbacks of the whole tree.
    Probe::On("B.OnDestroy", [&](Probe&) { EXPECT_TRUE(parent); });
    Step();
    Probe::TakeJournal();

    // `Destroy` only marks the object, so both probes still get their update in the coming step.
    Destroy(&parent->GetGameObject());
    EXPECT_TRUE(child);
    Step();
    EXPECT_THAT(Probe::TakeJournal(),
                ElementsAre("A.Update", "B.Update", "A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"));
    EXPECT_FALSE(child);
    EXPECT_EQ(ErrorOf([&] { child->Note("late"); }), "The object has been destroyed");
    EXPECT_THAT(Service<Scene>().Roots(), IsEmpty());
}

TEST_F(LifecycleTest, AnObjectMayDestroyItselfInAnyCallback) {
    for (const std::string callback : {"Awake", "OnEnable", "Start", "Update", "OnDisable", "OnDestroy"}) {
        Probe::On("A." + callback, [](Probe& self) { DestroyImmediate(&self.GetGameObject()); });
        const Ref<GameObject> object = &Spawn<Probe>("A").GetGameObject();
        Step();
        // `OnDisable` and `OnDestroy` do not come up in an ordinary frame, so the object is still
        // alive here. Destroying the component triggers the hook, which then destroys the object
        // from inside that destruction.
        if (object) DestroyImmediate(object->GetComponent<Probe>());
        EXPECT_FALSE(object) << callback;
        EXPECT_THAT(Probe::TakeJournal(), Contains("A.OnDestroy").Times(1)) << callback;
    }
}

TEST_F(LifecycleTest, AnErrorInOneCallbackLeavesTheFrameRunning) {
    // The error is collected for `TakeUncaught` instead of leaving `Step`, and B must still get
    // its update.
    Probe::On("A.Update", [](Probe&) { throw Error("broken"); });
    Spawn<Probe>("A");
    Spawn<Probe>("B");
    Step();
    EXPECT_THAT(TakeUncaught(), ElementsAre("broken"));
    EXPECT_THAT(Probe::TakeJournal(), Contains("B.Update"));
}

TEST_F(LifecycleTest, AnAssetLivesAsLongAsAHandleToIt) {
    struct Chain : Object {
        Ref<Chain> next;
    };
    const auto count = [] { return Service<ObjectStore>().Count(TypeOf<Object>()); };
    // The store may hold other objects already, so the test compares with this count and not with
    // zero.
    const size_t before = count();
    Ref<Chain> first = Create<Chain>();
    first->next = Create<Chain>();
    Step();
    EXPECT_EQ(count(), before + 2);
    // Dropping the first handle must free both links, since the second was held by the first
    // alone.
    first = nullptr;
    Step();
    EXPECT_EQ(count(), before);
}

}  // namespace
}  // namespace vantro
