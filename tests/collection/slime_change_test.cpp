/*
 * Tests the change from one slime to another. Names and identities are looked up in the lists sent
 * by SetSlimeList, registered activities are asked whether they need time, and then the record is
 * loaded. The fixture lists a fallback named `_default`, which stands in for unknown names and
 * unusable records. OnChangeSlime runs this whole course and ends in OnChangeSlimeOver, counted by
 * changesOver, while ChangeSlime loads directly and throws on failure.
 */
#include "collection_test.h"
#include "core/util/text_codes.h"
#include "support/lua.h"

namespace vantro {
namespace {

class SlimeChangeTest : public CollectionTest {
protected:
    SlimeChangeTest() {
        Send("SetSlimeList", Elements{&fallback, &quick}, 1);
        slime.BusyPanel = &GameObject::New("Busy");
        slime.OnChangeSlimeOver.Add([this] { ++changesOver; });
    }

    CreateElement& fallback = Saved("_default", Record(0.5f));
    CreateElement& quick = Saved("quick", Record(0.9f));
    int changesOver = 0;
};

TEST_F(SlimeChangeTest, LooksUpNamesAndIdentitiesTableByTable) {
    CreateElement& mine = Element("mine", "m");
    // Two entries share the name mine, and quick stands in list 1 as well. The lookups below
    // expect the later mine and list 1's quick.
    Send("SetSlimeList", Elements{&Element("mine"), &Element("quick"), &mine}, 0);
    Send("SetSlimeList", Elements{&Element("secret", "s")}, 2);
    Send("SetSlimeList", Elements{}, 3);
    // A null list is logged and leaves the earlier one in place, as mine is still found below.
    Send("SetSlimeList", Value(), 0);
    EXPECT_THAT(TakeLog(), Contains("Slimer >> SetSlimeList:  listType = 0, Elements == null"));

    EXPECT_EQ(&slime.SlimeNameToElement("mine"), &mine);
    EXPECT_EQ(&slime.SlimeNameToElement("quick"), &quick);
    EXPECT_EQ(slime.SlimeNameToElement("secret").Name(), "secret");
    EXPECT_EQ(&slime.SlimeNameToElement("nobody"), &fallback);
    EXPECT_THAT(TakeLog(), ElementsAre("Unable to change slime: nobody"));

    EXPECT_EQ(slime.GetSlimeUIFromUuid("m"), &mine);
    EXPECT_TRUE(slime.SlimeUuidExists("m"));
    // List 2 answers to a name, as above, but not to an identity.
    EXPECT_FALSE(slime.SlimeUuidExists("s"));
    // Several entries have an empty identity, yet asking for one must find none.
    EXPECT_FALSE(slime.SlimeUuidExists(""));

    // With the fallback gone as well, an unknown name has to fail, and must not leave a change
    // open.
    Send("SetSlimeList", Elements{}, 1);
    EXPECT_THAT(ErrorOf([&] { slime.OnChangeSlime("nobody"); }), HasSubstr("_default"));
    EXPECT_FALSE(slime.IsChangeInProgress());
}

TEST_F(SlimeChangeTest, AsksTheHomePanelForThePlayersSlimes) {
    Send("CreateSlimeList");
    EXPECT_THAT(TakeLog(), Contains("没有找到 HomePanel：LuaComponent"));

    SetGlobal("mine", &Element("mine"));
    DefineModule("Panel", "local Panel = Class() function Panel:UpdateUserSlime() return {mine} end return Panel");
    AddScript(GameObject::New("HomePanel"), "Panel");
    Send("CreateSlimeList");
    EXPECT_EQ(slime.SlimeNameToElement("mine").Name(), "mine");
}

TEST_F(SlimeChangeTest, WithNothingToWindDownItIsOverInsideTheCall) {
    // False means nothing to wind down, so the change needs no frame. The lines after it upset the
    // scene so that the resets can be seen.
    slime.RegisterActivityFinalization([] { return false; });
    slime.Bowl = &GameObject::New("Bowl");
    slime.DisableSlimeGraphics();
    slime.GetTransform().SetPosition({0, 0, 40});
    slime.MainCamera->orthographicSize = 20;
    Send("OnChangeSlime", "quick");

    EXPECT_EQ(slime.physicsSpeed, 0.9f);
    // An entry without an identity gets the first eight characters of its name's hash.
    EXPECT_EQ(slime.SlimeUUID(), GetHashStr("quick").substr(0, 8));
    EXPECT_EQ(SlimeChange::LastChosenName(), "quick");
    EXPECT_EQ(changesOver, 1);
    EXPECT_TRUE(slime.isPlaying);
    EXPECT_FALSE(slime.BusyPanel->IsActiveSelf() || slime.Bowl->IsActiveSelf());
    EXPECT_EQ(slime.GetTransform().Position(), Vector3(0));
    EXPECT_EQ(slime.MainCamera->orthographicSize, slime.initialCameraSize);
}

TEST_F(SlimeChangeTest, GivesARunningActivityThreeFramesAndRefusesOthersMeanwhile) {
    int calls = 0;
    slime.RegisterActivityFinalization([&] { return ++calls > 0; });
    // False whatever the count. One true is enough to make the change wait, and the count of 2
    // shows that both are asked.
    slime.RegisterActivityFinalization([&] { return ++calls < 0; });
    Send("OnBeforeChangeSlime", quick);
    const TaskHandle waiter = slime.StartTask(slime.WaitForChangeSlime());
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ErrorOf([&] { slime.OnChangeSlime(quick); }), "slime change already in progress");

    // After two frames the old state still holds; the third loads the record, hides the panel and
    // lets the waiter finish.
    Step(2);
    EXPECT_TRUE(slime.BusyPanel->IsActiveSelf() && waiter.IsRunning());
    EXPECT_EQ(slime.SlimeName(), "");
    Step();
    EXPECT_EQ(slime.SlimeName(), "quick");
    EXPECT_FALSE(slime.BusyPanel->IsActiveSelf() || waiter.IsRunning());
    EXPECT_EQ(changesOver, 1);
}

TEST_F(SlimeChangeTest, ARecordThatCannotBeUsedGivesTheDefaultAndNeverLendsItsName) {
    // The missing record must come first, because the later cases leave a file under the same
    // name.
    for (const char* text : {"missing", "{\"physicsSpeed\": ", "{\"childCount\": -1}"}) {
        SCOPED_TRACE(text);
        if (text[0] == '{') WriteTextFile(GetPersistentDataPath4SlimeJson("bad"), text);
        slime.OnChangeSlime(quick);
        EXPECT_NE(ErrorOf([&] { slime.ChangeSlime(Element("bad")); }), "");
        EXPECT_EQ(slime.SlimeName(), "quick");

        slime.OnChangeSlime(Element("bad"));
        EXPECT_THAT(TakeLog(), Contains("Unable to load slime: bad. Loading default..."));
        EXPECT_EQ(slime.physicsSpeed, 0.5f);
        EXPECT_EQ(SlimeChange::LastChosenName(), "_default");
    }
}

TEST_F(SlimeChangeTest, AChangeThatFailsOrIsCutShortStillEnds) {
    slime.OnChangeSlime(quick);
    // A failed or stopped change still reports its end, but the slime and the last choice both
    // stay quick.
    const auto expectEnded = [&](int changes, size_t errors) {
        EXPECT_EQ(changesOver, changes);
        EXPECT_EQ(TakeUncaught().size(), errors);
        EXPECT_FALSE(slime.IsChangeInProgress() || slime.BusyPanel->IsActiveSelf());
        EXPECT_EQ(slime.SlimeName(), "quick");
        EXPECT_EQ(SlimeChange::LastChosenName(), "quick");
    };
    // The fallback's own record is damaged, so there is nothing left to load in its place.
    WriteTextFile(GetPersistentDataPath4SlimeJson("_default"), "damaged");
    slime.OnChangeSlime(fallback);
    expectEnded(2, 1);

    slime.RegisterActivityFinalization([] { return true; });
    slime.OnChangeSlime(fallback);
    // The change is waiting for the activity when this stops it, which counts as an end but not as
    // an error.
    slime.StopAllTasks();
    expectEnded(3, 0);

    // The exception does not come out of OnChangeSlime; it lands among the uncaught errors.
    slime.RegisterActivityFinalization([]() -> bool { throw Error("stuck"); });
    slime.OnChangeSlime(fallback);
    expectEnded(4, 1);
}

}  // namespace
}  // namespace vantro
