/*
 * Pokes, stretches and neglects the slime in monster mode, and checks its cries, its mouth and how
 * its face follows the mesh. The mode ends through its close button or when the slime is changed
 * from outside. Timing matters, since a voice still playing would show up in the next expected
 * reaction.
 */
#include "activities/slime_games/monster_slime.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/tween/animator.h"
#include "games_test.h"

namespace vantro {
namespace {

class MonsterTest : public GamesTest {
protected:
    // What it is crying, and the state of its mouth.
    static std::string Reaction() {
        std::string reaction;
        const auto& monster = Slime().GetGameObject().RequireComponent<MonsterSlime>();
        for (const AudioSource* voice : {monster.audioStretch, monster.audioOuch, monster.audioYawn}) {
            if (voice->IsPlaying()) reaction += voice->Name() + " ";
        }
        // The mouth's animator sits on the third child, so the monster's face must exist before
        // this is called.
        return reaction + Slime().children.at(2).GetGameObject()->RequireComponent<Animator>().CurrentState();
    }
};

TEST_F(MonsterTest, CriesWhenPokedOrStretchedAndYawnsWhenLeftAlone) {
    Press("MonsterButton");
    ASSERT_EQ(Slime().children.size(), 3);
    Tap("MonsterPanel/Banner");
    Drag(middle, middle + Vector2(50, 0), 20);  // Less than a fifth of the width.
    EXPECT_EQ(Reaction(), "Smile");

    Tap(middle);
    EXPECT_EQ(Reaction(), "Ouch Gape");
    // Lets the ouch die away, or the next reaction would name two voices.
    StepSeconds(1.2);
    Drag(middle, middle + Vector2(60, 0));
    EXPECT_EQ(Reaction(), "Stretch Gape");
    Screenshot("monster");

    // A finger on the UI keeps it no company.
    StepSeconds(3);
    Tap("MonsterPanel/Banner");
    // The tap on the banner must not restart the wait: the yawn is due roughly 4.7 to 5.3 seconds
    // after the drag.
    StepSeconds(1.7);
    EXPECT_EQ(Reaction(), "Smile");
    StepSeconds(0.6);
    EXPECT_EQ(Reaction(), "Yawn Gape");
    EXPECT_GT(Service<AudioListener>().Level(), 0.02f);

    Press("CloseMonsterButton");
    ExpectHome();
}

TEST_F(MonsterTest, ItsFaceRidesTheSlimeAndGoesWithIt) {
    Press("MonsterButton");
    const Vector2 mouth = Locate("MonsterMouth(Clone)");
    Pull(mouth, mouth + Vector2(40, 0));
    EXPECT_GT(Locate("MonsterMouth(Clone)").x, mouth.x + 10);

    ChangeSlimeFromOutside();
    Settle();
    ExpectHome();
    // The finger was still down while the slime changed. Letting go, tapping and waiting past the
    // time of a yawn must all work without the face.
    Release();
    Tap(middle);
    StepSeconds(6);
}

TEST_F(MonsterTest, TheFaceIsNeitherCutOffByAWideScreenNorSunkInADent) {
    Service<Screen>() = {480, 270};
    Step();
    Press("MonsterButton");
    EXPECT_GT(Locate("Jaw").y, 60);

    const Vector2 mouth = Locate("MonsterMouth(Clone)");
    Pull(mouth, mouth + Vector2(96, 40), 25);
    const float face = Service<Scene>().Require("Jaw").GetTransform().Position().z;
    // Smaller z is nearer the viewer, so the jaw has to lie in front of even the foremost mesh
    // point.
    EXPECT_LT(face, std::ranges::min(Slime().body.meshPointPos, {}, [](Vector3 point) { return point.z; }).z);
    Release();

    Press("CloseMonsterButton");
    // Closing brings the world's origin back to mid-height, 270 / 2 = 135.
    EXPECT_NEAR(app->ScreenPoint(Vector3(0)).y, 135, 0.5f);
}

}  // namespace
}  // namespace vantro
