/*
 * Drives a `Slimer` through the creation flow of base, colour and decorations, where progress
 * comes from stirring with a finger. The fixture starts the flow, messages start the single steps,
 * and Step or Stir lets frames pass without or with a finger. The tests then compare the flow's
 * state, the reported progress and the slime's own values. A running step changes those values and
 * a finished one puts them back, which IsRunny and IsFirm tell apart.
 */
#include <algorithm>

#include "collection_test.h"

namespace vantro {
namespace {

using testing::Pair;

class CreationTest : public CollectionTest {
protected:
    // Members are initialised before this body, so the base's record is stored by the time
    // ChangeSlime loads it.
    CreationTest() {
        slime.OnStirProgress.Add([this](float done, float total) { progress = {done, total}; });
        slime.ChangeSlime(base);
        dye.color = FromHsv({0.5f, 0.5f, 1});
        Send("OnCreateStart");
    }

    // With a finger that lands first, and lifts afterwards.
    void Stir(int frames, double interval = frameTime) {
        Touch(Action::Down, {0, 0}, 0, interval);
        // The finger alternates between x = 0.2 and 0, so each move covers some distance. It lifts
        // where the last one left it: 0.2 after an odd count, 0 after an even one. With no frames
        // this is a tap.
        for (int i = 1; i <= frames; ++i) Touch(Action::Move, {i % 2 * 0.2f, 0}, 0, interval);
        Touch(Action::Up, {frames % 2 * 0.2f, 0}, 0, interval);
    }

    CreateElement& Beads(int count) {
        CreateElement& set = Element("beads");
        SlimeChildElement& beads = set.elementData.decoData.emplace_back();
        beads.childCount = count;
        beads.childData = {Paint("Bead", FromHsv({0.2f, 1, 1})), Paint("Bead", FromHsv({0.3f, 1, 1}))};
        return set;
    }

    const std::string& State() const { return slime.creation.createState; }
    std::vector<Ref<Material>>& Materials() { return slime.GetRenderer()->sharedMaterials; }
    float BumpScale() const { return slime.SlimeMaterial()->GetFloat("_BumpScale"); }

    // As `Record` has it, or as a step leaves it while it runs.
    bool IsFirm() const { return slime.relativeMovementConstraint == 0.3f && slime.isFixedDuringSwipe; }
    bool IsRunny() const { return slime.relativeMovementConstraint == 0.06f && !slime.isFixedDuringSwipe; }

    CreateElement& base = Saved("base", Record(0.2f));
    CreateElement& dye = Element("dye");
    // Negative, so that it cannot pass for a real report such as 0 of 2.
    std::pair<float, float> progress{-9, -9};
};

TEST_F(CreationTest, ABaseClearsAndThenSetsButOnlyWhileItIsStirred) {
    EXPECT_EQ(slime.GetTransform().Position().z, 40);
    const float pitch = slime.audioSlimeMove->Pitch();
    Send("OnCreateProto", base, 2);
    // Half a second without a finger: the step has begun, yet its progress stays at 0.
    Step(30);
    EXPECT_THAT(progress, Pair(0, 2));
    EXPECT_EQ(slime.GetTransform().Position().z, 0);
    EXPECT_TRUE(IsRunny());
    EXPECT_EQ(BumpScale(), 0);
    EXPECT_FLOAT_EQ(slime.audioSlimeMove->Pitch(), 0.8f * pitch);

    Stir(75);  // Half-way through the third of four parts.
    // 75 frames at 60 a second are 1.25 seconds. Parts last 0.5, so the third runs from 1 to 1.5.
    EXPECT_NEAR(progress.first, 1.25f, 0.01f);
    EXPECT_NEAR(slime.refractionLevel, 0.7f, 0.1f);
    EXPECT_EQ(slime.physicsSpeed, 1);
    Stir(30);
    // 105 frames make 1.75 seconds, the middle of the last part, so the bumps are half-way back to
    // the 2 that Paint sets.
    EXPECT_NEAR(slime.physicsSpeed, 0.69f, 0.07f);
    EXPECT_NEAR(BumpScale(), 1, 0.25f);
    EXPECT_EQ(State(), "ProtoStir");

    // 122 frames go past the 2 seconds. The record's values and the old pitch must then be back
    // exactly.
    Stir(17);
    EXPECT_EQ(State(), "ColorSelect");
    EXPECT_TRUE(IsFirm());
    EXPECT_THAT((std::vector{slime.physicsSpeed, slime.refractionLevel, slime.tightnessFactor, BumpScale(),
                             slime.audioSlimeMove->Pitch()}),
                ElementsAre(0.2f, 0.2f, 0.8f, 2, pitch));
}

TEST_F(CreationTest, ABaseTakesItsWholeDurationInAnyNumberOfParts) {
    struct Case {
        const char* name;
        const char* stirStep;
        const char* stateAfter;
    };
    // The last of these names stays in ProtoStir when its step ends, where the others move on to
    // the colour.
    for (const Case& test : {Case{"one", "a", "ColorSelect"}, Case{"none", "", "ColorSelect"},
                             Case{"__greenscreen", "1,2,3", "ProtoStir"}}) {
        SCOPED_TRACE(test.name);
        CreateElement& element = Saved(test.name, Record(0.2f));
        element.elementData.stirStep = test.stirStep;
        Send("OnCreateProto", element, 0.5f);
        // 0.5 seconds are 30 frames: 28 fall short and 33 go past, however the step is divided.
        Stir(28);
        EXPECT_TRUE(IsRunny());
        Stir(5);
        EXPECT_TRUE(IsFirm());
        EXPECT_EQ(State(), test.stateAfter);
    }
}

TEST_F(CreationTest, TheWaterStepCountsOneSecondOfStirring) {
    Send("ProtoStepWater");
    // Idle time must not count, and of the 90 stirred frames about 60 may log a line.
    Step(90);
    Stir(90);
    EXPECT_NEAR(std::ranges::count(TakeLog(), "???"), 60, 1);
}

TEST_F(CreationTest, AColourSpreadsIsStirredInAndFades) {
    Send("OnCreateColor", dye, 1);
    ASSERT_EQ(Materials().size(), 2u);
    // Holds the spot's material by itself, since the renderer's list later shrinks to one.
    const Ref<Material> spot = Materials()[1];
    EXPECT_EQ(spot->MainTextureScale().x, 20);
    // The spot spreads without a finger: its texture scale falls from 20 to 4, which makes the
    // picture larger.
    Step(90);
    EXPECT_NEAR(spot->MainTextureScale().x, 4, 0.1f);
    EXPECT_TRUE(IsRunny());
    EXPECT_EQ(slime.physicsSpeed, 0.38f);

    // This dye takes 1 second of stirring. At 28 frames the hue is untouched; at 32, just past
    // half, it is overridden while the spot still shows. At 62 the step is over and the spot has
    // faded.
    Stir(28);
    EXPECT_FALSE(slime.overrideTextureHue);
    Stir(4);
    EXPECT_EQ(slime.textureOverrideColor, dye.color * 0.5f);
    EXPECT_GT(spot->MainColor().a, 0.8f);
    Stir(30);
    EXPECT_EQ(State(), "ChildrenSelect");
    EXPECT_LT(spot->MainColor().a, 0.01f);
    EXPECT_TRUE(IsFirm());

    Send("CreateColorSelectNone");
    EXPECT_EQ(Materials().size(), 1u);
    // Without a dye no stirring is needed. The total of 1 is left from the step before, until
    // about half a second has passed and 7 of 7 is reported in one go.
    Send("OnCreateColor", Value(), 7);
    Step(29);
    EXPECT_EQ(progress.second, 1);
    Step(2);
    EXPECT_THAT(progress, Pair(7, 7));
}

TEST_F(CreationTest, AFinishedStepCleansUpAndACancelledOneDoesNot) {
    Send("OnCreateColor", dye, 4);
    // Ending the flow before any stirring still applies the hue and takes the spot's material
    // away.
    Send("OnCreateDone");
    Step();
    EXPECT_TRUE(slime.overrideTextureHue && IsFirm());
    EXPECT_EQ(Materials().size(), 1u);

    Send("OnCreateStart");
    Send("OnCreateProto", base, 4);
    Step(2);
    // After a cancel neither the slime's values nor the state move on, even under more stirring.
    Send("OnCreateCancel");
    Stir(5);
    EXPECT_TRUE(IsRunny());
    EXPECT_EQ(State(), "ProtoStir");
}

TEST_F(CreationTest, DecorationsDropForStirsAndTapsAndAllAtOnceWhenTheFlowEnds) {
    Send("OnCreateChildren", Beads(80));
    Step(10);
    EXPECT_THAT(slime.children, IsEmpty());
    Stir(2);
    // A second of idle time adds nothing to the two.
    Step(60);
    EXPECT_EQ(slime.children.size(), 2u);

    // Five taps add three children here, and a stirred second then adds two.
    for (int tap = 0; tap < 5; ++tap) Stir(0);
    EXPECT_EQ(slime.children.size(), 5u);
    Stir(60);
    EXPECT_EQ(slime.children.size(), 7u);
    EXPECT_EQ(progress.second, 19);

    Send("OnCreateDone");
    Step();
    // The set asks for 80 and ends with 20 children. The 13 still to come arrive together in one
    // frame.
    EXPECT_EQ(slime.children.size(), 20u);
    EXPECT_EQ(State(), "LabelSelect");
    EXPECT_EQ(progress.first, progress.second);
}

TEST_F(CreationTest, TheDropTakesAsManySecondsOfStirringAtAnyFrameRate) {
    for (const double interval : {1.0 / 60, 1.0 / 30, 0.1}) {
        SCOPED_TRACE(interval);
        Send("OnCreateChildren", Beads(80));
        Stir(2);
        ASSERT_EQ(slime.children.size(), 2u);
        // One second in frames: 60, 30 or 10. Rounding guards against a quotient just below the
        // whole number, which the cast would cut down by one.
        Stir(static_cast<int>(std::round(1 / interval)), interval);
        EXPECT_EQ(slime.children.size(), 4u);
    }
}

TEST_F(CreationTest, ASlimeLoadEndsTheDrop) {
    Send("OnCreateChildren", Beads(80));
    Stir(5);
    Send("ChangeSlime", base);
    Stir(2);
    EXPECT_EQ(State(), "LabelSelect");
    EXPECT_THAT(slime.children, IsEmpty());
}

TEST_F(CreationTest, TheDropDripsWithPausesAndAtAnotherPitchEachTime) {
    StepSeconds(2);
    Send("OnCreateChildren", Beads(80));
    Touch(Action::Down, {0, 0});
    std::vector<int> drips;
    for (int frame = 1; frame <= 180; ++frame) {
        const float pitch = slime.audioDrip->Pitch();
        Touch(Action::Move, {frame % 2 * 0.2f, 0});
        // A drip is known by its changed pitch, so one that repeated the last pitch would go
        // uncounted.
        if (slime.audioDrip->Pitch() == pitch) continue;
        EXPECT_TRUE(slime.audioDrip->IsPlaying());
        drips.push_back(frame);
    }
    ASSERT_EQ(drips.size(), 3u);
    // The pause of 1.2 seconds is 72 frames.
    EXPECT_NEAR(drips[2] - drips[1], 1.2 * 60, 1);
}

TEST_F(CreationTest, ASetSlowsTheSlimeAndAfterABaseMayBringBackItsSounds) {
    SlimeData record = Record(0.2f);
    record.audioMove = std::make_shared<AudioSourceData>(*slime.audioSlimeMove);
    record.audioMove->pitch = 2;
    CreateElement& voiced = Saved("voiced", record);
    const auto expectAfterDrop = [&](bool overridesSound, float pitch, float speed) {
        slime.ChangeSlime(voiced);
        // Set after the load, which would otherwise replace both values with the record's.
        slime.audioSlimeMove->SetPitch(1);
        slime.physicsSpeed = 1;
        CreateElement& beads = Beads(80);
        beads.elementData.childOverrideSound = overridesSound;
        Send("OnCreateChildren", beads);
        Stir(3);
        EXPECT_NEAR(slime.audioSlimeMove->Pitch(), pitch, 0.2f * pitch);
        // The pitch varies by up to a fifth around its centre, so it must not hit the centre
        // itself.
        EXPECT_NE(slime.audioSlimeMove->Pitch(), pitch);
        EXPECT_FLOAT_EQ(slime.physicsSpeed, speed);
        Send("CreateColorSelectNone");
    };
    // The speed goes from 1 towards the record's 0.2: 0.76 is 30 percent of the way, and 0.44,
    // once a base step has run, is 70 percent. The record's pitch of 2 returns in the last call,
    // where a base step came before and the set overrides the sound.
    expectAfterDrop(true, 1, 0.76f);
    Send("OnCreateProto", voiced, 0);
    Step(2);
    expectAfterDrop(false, 1, 0.44f);
    expectAfterDrop(true, 2, 0.44f);
}

TEST_F(CreationTest, AStoppedDropReportsNoEndAndBlocksNoLaterOne) {
    Send("OnCreateChildren", Beads(80));
    Stir(5);
    // Replaces the first set in mid-drop. If the first reported its end now, the state would leave
    // ChildrenStir.
    Send("OnCreateChildren", Beads(80));
    EXPECT_EQ(State(), "ChildrenStir");
    Stir(5);
    ASSERT_TRUE(slime.IsChildCreationRunning());
    Send("OnCreateCancel");
    EXPECT_FALSE(slime.IsChildCreationRunning());
    EXPECT_EQ(State(), "ChildrenStir");
    EXPECT_THAT(TakeLog(), testing::Not(Contains("Final child")));
}

TEST_F(CreationTest, TheTintIsSavedWithTheSlimeAndSparesTheCatalogue) {
    CreateElement& beads = Beads(8);
    beads.elementData.childAutoColor = true;
    slime.ChangeSlimeColor(FromHsv({0.5f, 0.5f, 0.5f}));
    Send("OnCreateChildren", beads);
    Stir(5);

    const SlimeData saved(slime);
    // The beads have hues 0.2 and 0.3 and the slime 0.5. The second bead shows 0.6, moved by the
    // same 0.3 that separates the first bead from the slime, while the catalogue keeps its 0.3.
    EXPECT_NEAR(ToHsv(slime.childMaterials[1]->MainColor()).h, 0.6f, 1e-4);
    EXPECT_EQ(saved.childMaterials[1]->color, slime.childMaterials[1]->MainColor());
    EXPECT_NEAR(ToHsv(beads.elementData.decoData[0].childData[1]->color).h, 0.3f, 1e-4);

    slime.ChangeSlime(base);  // Which was never dyed.
    Send("OnCreateChildren", beads);
    Stir(5);
    EXPECT_EQ(ToHsv(slime.childMaterials[0]->MainColor()).v, 1);
}

TEST_F(CreationTest, UnusableSetsEndTheStepWithoutHarm) {
    CreateElement& unpainted = Beads(80);
    unpainted.elementData.childAutoColor = true;
    unpainted.elementData.decoData[0].childData.clear();
    // A set to be tinted that has no material, one with too few beads to yield a child, and a
    // negative count.
    for (CreateElement* set : {&unpainted, &Beads(3), &Beads(-5)}) {
        Send("OnCreateChildren", set);
        Stir(3);
        EXPECT_EQ(State(), "LabelSelect");
        EXPECT_THAT(slime.children, IsEmpty());
    }

    CreateElement& beyond = Beads(80);
    // Selects a decoration set by index, and this element has just index 0. The error comes before
    // the count is taken over, so childCount still holds the -5 of the loop's last set.
    beyond.UUID = 1;
    Send("OnCreateChildren", beyond);
    Stir(3);
    EXPECT_THAT(TakeUncaught(), ElementsAre(HasSubstr("no decoration set 1")));
    EXPECT_EQ(slime.childCount, -5);
}

}  // namespace
}  // namespace vantro
