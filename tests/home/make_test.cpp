/*
 * Makes slimes on the home screen, from the first press to the naming step, and checks that they
 * are saved, restored and deleted whole, that cancelling brings the earlier slime back, and that
 * damaged files cost no other slime. Looks are compared either as one exact text or as positions
 * and colours with room for the wobble of the sheet. Both read the slime as it is at the call, so
 * the expected look is taken before the save, cancel or restart.
 */
#include "core/util/storage_paths.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphic/graphic.h"
#include "slime/records/slime_data.h"
#include "support/home_test.h"

namespace vantro {
namespace {

class MakeTest : public HomeTest {
protected:
    MakeTest() { Open("home"); }

    // All that the slime on the screen is, but for its identity and the sounds' passing levels.
    static std::string LookAndFeel() {
        // The counts and colours added after the record come from the live objects, so a load that
        // builds something else from the same record shows too.
        SlimeData record(Slime());
        record.slimeUUID.reset();
        record.audioMove->volume = 0;
        record.audioStart = record.audioStop = nullptr;
        // Normalised anew by each load.
        Quaternion& turn = record.lightData->lightLocalRotation;
        // Leaves three decimals: 0.70711 and 0.70709 both become 707.
        for (int i = 0; i < 4; ++i) turn[i] = std::round(turn[i] * 1000);
        std::string text = ToJsonText(record, true) + fmt::format("{} decorations", Slime().children.size());
        for (const Material* material : Slime().childMaterials) text += " " + ToHexRgb(material->MainColor());
        return text + " on " + ToHexRgb(ToColor(Slime().SlimeMaterial()->MainTexture()->Snapshot().At(9, 9)));
    }

    // May be null, which a caller has to rule out before it reads the picture.
    static Texture* IconOf(const std::string& name) {
        return Service<Scene>().Require(name + "/Tub/Well/Picture").RequireComponent<Graphic>().MainTexture();
    }

    // Where each decoration lies on the screen and what colour it is, and how far the sheet lies from its rest there.
    // Depth is left out: bubbles come and go in it.
    struct Shown {
        float fromRest = 0;
        std::vector<Vector2> decorations;
        std::vector<std::string> colours;
    };

    static Shown WhatIsShown() {
        const SoftBody& body = Slime().body;
        Shown shown;
        for (size_t i = 0; i < body.meshPointPos.size(); ++i) {
            // The farthest point decides: offsets of 0.01 and 0.04 give 0.04. Both lists need the
            // same length, as one index serves both.
            shown.fromRest =
                std::max(shown.fromRest, glm::distance(Vector2(body.meshPointPos[i]), Vector2(body.origPos[i])));
        }
        for (const SlimeChild& child : Slime().children) {
            shown.decorations.emplace_back(child.GetGameObject()->GetTransform().Position());
            const Renderer& renderer = *child.GetGameObject()->GetComponentInChildren<Renderer>();
            shown.colours.push_back(ToHexRgb(renderer.SharedMaterial()->MainColor()));
        }
        return shown;
    }

    // The slime lives: it wobbles a little by itself.
    static void ExpectShownAlike(const Shown& shown, const Shown& made) {
        constexpr float wobble = 0.05f;
        EXPECT_LT(shown.fromRest, wobble);
        EXPECT_EQ(shown.colours, made.colours);
        // Ends this helper before the loop could index past the shorter list; the test that called
        // it goes on.
        ASSERT_EQ(shown.decorations.size(), made.decorations.size());
        for (size_t i = 0; i < made.decorations.size(); ++i) {
            EXPECT_THAT(shown.decorations[i], IsNear(made.decorations[i], wobble)) << i;
        }
    }

    static float Progress() {
        return Service<Scene>().Require("MakePanel/Stirring/ProgressBar").RequireComponent<Slider>().GetValue();
    }
};

TEST_F(MakeTest, AMadeSlimeIsKeptAsItWasUntilItIsDeleted) {
    Press("MakeButton");
    EXPECT_FALSE(IsShown("Menu"));
    Press("butter");
    EXPECT_TRUE(IsShown("StirHint"));
    Stir(90);
    EXPECT_FALSE(IsShown("StirHint"));
    // Ninety frames are half of the first stirring, so the bar has to stand between 0.48 and 0.52.
    EXPECT_NEAR(Progress(), 0.5f, 0.02f);
    StirUntil("Choices");
    Press("Sky");
    StirUntil("Choices");
    Press("deco_pearls");
    StirUntil("Naming");
    TypeText("Blue 蓝");
    StepSeconds(0.5);
    const std::string made = LookAndFeel();
    Press("SaveSlimeButton");
    const std::string name = Slime().SlimeName();
    EXPECT_TRUE(IsShown(name + "/Tub/Mark"));

    Restart();
    EXPECT_EQ(Slime().SlimeName(), name);
    EXPECT_EQ(LookAndFeel(), made);
    EXPECT_EQ(TextOf(name + "/Text"), "Blue 蓝");
    ASSERT_TRUE(IconOf(name));
    // Three halvings make each texel cover 8 by 8 of the icon, so the sample speaks for an area
    // and not for a single dot. The hue has to lie between 0.47 and 0.63, around blue.
    EXPECT_NEAR(ToHsv(ToColor(IconOf(name)->Snapshot().Halved().Halved().Halved().At(16, 16))).h, 0.55f, 0.08f);
    Screenshot("home_made");

    Press("DeleteButton");
    Press("KeepButton");
    EXPECT_TRUE(IsShown(name));
    Press("DeleteButton");
    Press("ConfirmDeleteButton");
    EXPECT_EQ(Slime().SlimeName(), "_default");
    EXPECT_FALSE(IsShown(name) || IsShown("DeleteButton"));
    Restart();
    EXPECT_FALSE(IsShown(name) || FileExists(GetPersistentDataPath4SlimeJson(name)));
}

TEST_F(MakeTest, TheNamingStepShowsTheSlimeAsItIsKeptAndShownAgain) {
    Press("MakeButton");
    Press("lagoon");
    StirUntil("Choices");
    Press("Orange");
    StirUntil("deco_hearts");
    Press("deco_hearts");
    StirUntil("Naming");
    StepSeconds(1);
    const Shown made = WhatIsShown();
    ASSERT_GT(made.decorations.size(), 10u);
    // Compared with itself, the look can only fail the check for rest, so this asks whether the
    // sheet already lies still at the naming step.
    ExpectShownAlike(made, made);
    Press("SaveSlimeButton");
    StepSeconds(1);
    ExpectShownAlike(WhatIsShown(), made);
    Restart();
    StepSeconds(1);
    ExpectShownAlike(WhatIsShown(), made);
}

TEST_F(MakeTest, CancelAtAnyStepBringsThePlayersSlimeBack) {
    Press("galaxy");
    const std::string before = LookAndFeel();
    // Each step builds on those before it, so every round replays them from the start: with
    // `taken` at 3 it opens the panel, pours butter, stirs until the choices show, and then
    // cancels.
    const std::vector<std::function<void()>> steps{
        [&] { Press("MakeButton"); },    [&] { Press("butter"), Stir(5); }, [&] { StirUntil("Choices"); },
        [&] { Press("Red"), Stir(40); }, [&] { StirUntil("Choices"); },     [&] { Press("deco_hearts"), Stir(20); },
        [&] { StirUntil("Naming"); },
    };
    for (size_t taken = 1; taken <= steps.size(); ++taken) {
        SCOPED_TRACE(taken);
        for (size_t i = 0; i < taken; ++i) steps[i]();
        Press("CancelMakeButton");
        Step(20);
        EXPECT_EQ(LookAndFeel(), before);
        EXPECT_EQ(Slime().GetTransform().Position().z, 0);
        EXPECT_TRUE(IsShown("galaxy/Tub/Mark"));
    }
    // Seven cancelled makings may not have created the list of the player's slimes.
    EXPECT_FALSE(FileExists(GetPersistentDataPathUserJson()));

    // Nor does quitting in the middle of the drop do harm.
    for (size_t i = 0; i + 1 < steps.size(); ++i) steps[i]();
    Restart();
    EXPECT_EQ(LookAndFeel(), before);
}

TEST_F(MakeTest, ADamagedListOrRecordLosesNothingElse) {
    const std::string first = Make("lagoon", "None", "None", "First");
    const std::string list = GetPersistentDataPathUserJson();
    const std::string cutOff = ReadTextFile(list).substr(0, 60);
    WriteTextFile(list, cutOff);

    Restart();
    EXPECT_EQ(Slime().SlimeName(), first);
    Press("DeleteButton");
    Press("ConfirmDeleteButton");
    EXPECT_EQ(TextOf("Question"), "It could not be deleted");
    Press("KeepButton");
    const std::string second = Make("butter", "None", "None", "");

    const std::string record = GetPersistentDataPath4SlimeJson(second);
    // Only the second record is broken, so the app falls back to _default while the first slime
    // still opens.
    WriteTextFile(record, "{\"version\": [2,");
    Restart();
    EXPECT_EQ(Slime().SlimeName(), "_default");
    EXPECT_EQ(TextOf(first + "/Text"), "First");
    EXPECT_EQ(TextOf(second + "/Text"), "My slime");
    Press(first);
    EXPECT_EQ(Slime().SlimeName(), first);
    // Both damaged files have to keep their exact text, so that neither a restart nor the making
    // of another slime overwrites what might still be recovered.
    EXPECT_EQ(ReadTextFile(list), cutOff);
    EXPECT_EQ(ReadTextFile(record), "{\"version\": [2,");
}

}  // namespace
}  // namespace vantro
