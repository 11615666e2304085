/*
 * Carries slime records between their JSON, file and live forms on staged hosts and checks that
 * nothing is lost or half applied on the way. The fixture builds a stage from the packaged
 * templates, puts a host component on the slime and runs one frame before a test touches it. Tests
 * then apply a record to the host, capture the host back into a `SlimeData` and compare the two,
 * mostly as JSON text. The record that `Current()` returns belongs to a shared helper instance, so
 * what one step applies is visible to the next.
 */
#include "core/util/text_codes.h"
#include "engine/assets/resources.h"
#include "engine/scene/scene_file.h"
#include "records/look_fixture.h"
#include "slime/hosts/create_element.h"
#include "slime/hosts/slime_core.h"
#include "slime/hosts/slimer.h"
#include "slime/records/slime_storage.h"
#include "slime/records/slime_view_helper.h"
#include "support/lua.h"

namespace vantro {
namespace {

class TransferTest : public LookTest {
protected:
    // The template parameter picks the host class, so the same stage serves `Slimer` and
    // `SlimeCore`. The returned reference is to a component owned by the scene.
    template <class Host>
    Host& Stage() {
        // The templates must be in the test package before the scene objects below refer to them
        // by name.
        for (const std::string file :
             {"resources/Templates/SlimeStage.template", "resources/Templates/Slime.template"}) {
            package.Write(file, ReadTextFile(BuildPath("package/" + file)));
        }
        AddSceneObjects(R"({"objects": [{"template": "Templates/SlimeStage"}, {"template": "Templates/Slime"}]})");
        Host& host = Service<Scene>().Require("Slime").AddComponent<Host>();
        // A frame has to pass here so that the host's `Start` has run before a record is applied
        // to it.
        Step();
        return host;
    }

    Slimer& StageSlimer() {
        Slimer& slimer = Stage<Slimer>();
        // The element's name becomes the slime's name: the same "mine" is expected in `slimeName`
        // and is the key under which the saved record is loaded again.
        slimer.createElement = &Spawn<CreateElement>();
        slimer.createElement->elementData.elementName = "mine";
        return slimer;
    }

    // Returned by reference, so a test sees later changes to the record and can apply it again.
    static SlimeData& Current() { return SlimeViewHelper::Instance().my_SlimeData; }
};

TEST_F(TransferTest, AGiftIsShownSavedAndLoadedAsItWasSent) {
    Slimer& slimer = StageSlimer();
    SlimeStorage::CreateSlimeFromBase64Compressed(Base64UriSafeEncode(SampleFile("painted")), slimer);
    EXPECT_EQ(slimer.children.size(), 120);
    EXPECT_EQ(slimer.childMaterials.at(1)->MainColor(), (Color{0.3f, 0.6f, 1, 1}));
    EXPECT_EQ(slimer.GetRenderer()->sharedMaterials.size(), 1);
    EXPECT_EQ(slimer.SlimeMaterial()->MainTexture()->Width(), 2);
    EXPECT_EQ(slimer.PointLight->color, (Color{1, 0.95f, 0.9f, 1}));
    EXPECT_EQ(slimer.ChildLight->intensity, 1.2f);
    EXPECT_EQ(SlimeViewHelper::Instance().slimeName, "mine");

    SlimeData expected = SampleRecord("painted");
    expected.textureHue = 0;  // A host has no such field.
    // The rotation is copied from the live light so that the exact text comparison cannot fail on
    // rounding. The next line then pins its x on its own, within 1e-5, or a wrong rotation would
    // go unnoticed.
    expected.lightData->lightLocalRotation = slimer.slimelight->GetTransform().LocalRotation();
    EXPECT_NEAR(expected.lightData->lightLocalRotation.x, 0.28, 1e-5);
    EXPECT_EQ(ToJsonText(SlimeData(slimer), true), ToJsonText(expected, true));

    SlimeStorage::Save(slimer, false);
    // The sparse record clears the 120 children first. Without this step `Load` could do nothing
    // and the final comparison would still pass.
    SampleRecord("sparse").Apply(slimer);
    EXPECT_THAT(slimer.children, IsEmpty());
    EXPECT_TRUE(SlimeStorage::Load("mine", slimer));
    EXPECT_EQ(ToJsonText(SlimeData(slimer), true), ToJsonText(expected, true));
    EXPECT_EQ(slimer.children.size(), 120);
}

TEST_F(TransferTest, AbsentRecordsAreSkippedAndZerosMeanDefaults) {
    Slimer& slimer = StageSlimer();
    SlimeData record;
    record.childObject = "../Nowhere";
    // One empty entry and one real one go in, and a single child material is expected, so empty
    // entries are dropped from this list.
    record.childMaterials = {nullptr, SampleRecord("decorated").childMaterials[0]};
    record.slimeMat2 = record.childMaterials[1];
    record.Apply(slimer);
    Step(2);
    EXPECT_EQ(slimer.childScale, 1);
    EXPECT_EQ(slimer.movementSoundDecayDuration, 0.8f);
    EXPECT_EQ(slimer.childMaterials.size(), 1);
    // Here the gap is kept: the record has a second material but no first, so slot 0 holds an
    // empty handle and the second material stays at index 1.
    EXPECT_THAT(slimer.GetRenderer()->sharedMaterials, ElementsAre(Ref<Material>(), testing::IsTrue()));
    EXPECT_THAT(TakeLog(), testing::IsSupersetOf({"[Pellow] :msg=没有找到Child Meshes：Meshes/../Nowhere",
                                                  "[Pellow] :msg=第二材质球：Bead"}));
}

TEST_F(TransferTest, ARecordThatIsMissingOrRefusedChangesNothing) {
    Slimer& slimer = StageSlimer();
    SampleRecord("decorated").Apply(slimer);
    // The snapshot is taken after a decorated record is applied, so there are children and
    // materials that a partial load would visibly disturb.
    const std::string before = ToJsonText(SlimeData(slimer));

    package.Write("glimvatraw/SlimeDatas/huge.json", R"({"slimeUUID": "x", "lightData": {"lightIntensity": 1e300}})");
    package.Write("glimvatraw/SlimeDatas/negative.json", R"({"childCount": -5})");
    // A record that does not exist is reported by `false`, while one with unacceptable content
    // throws. The huge record has a usable `slimeUUID` ahead of the number that no float can hold,
    // so the last comparison also shows that the fields before a bad one are not applied.
    EXPECT_FALSE(SlimeStorage::Load("missing", slimer));
    EXPECT_THAT(ErrorOf([&] { SlimeStorage::Load("huge", slimer); }), HasSubstr("lightIntensity"));
    EXPECT_THAT(ErrorOf([&] { SlimeStorage::Load("negative", slimer); }), HasSubstr("-5"));
    EXPECT_THAT(ErrorOf([&] { SlimeStorage::CreateSlimeFromBase64Compressed("AAAA", slimer); }), HasSubstr("0.0.0"));
    EXPECT_EQ(ToJsonText(SlimeData(slimer)), before);
}

TEST_F(TransferTest, DecorationsGoIntoTheCurrentRecordOnly) {
    Slimer& slimer = StageSlimer();
    const SlimeData plain = SampleRecord("sparse");
    plain.Apply(slimer);
    // Children and their materials come from the decorated record, while the identity and the main
    // material stay those of the sparse one.
    SlimeData::ApplyChildren(slimer, SampleRecord("decorated"));
    EXPECT_EQ(Current().slimeUUID, plain.slimeUUID);
    EXPECT_EQ(Current().childCount, 120);
    EXPECT_EQ(SlimeData(slimer).childMaterials.size(), 2);
    EXPECT_EQ(SlimeData(slimer).slimeMat1, plain.slimeMat1);

    // Applying the current record again must still give 120 children, which shows that the
    // decorations reached the record and not just the live host.
    Current().Apply(slimer);
    EXPECT_EQ(slimer.children.size(), 120);
}

TEST_F(TransferTest, AScriptsSlimeIsCapturedFromItsLiveMaterials) {
    SlimeCore& core = Stage<SlimeCore>();
    core.childObject = LoadResource<GameObject>("Meshes/Styro");
    // Resources are loaded by path but recorded by bare name: "Meshes/Styro" is captured as
    // "Styro" and "Materials/Bead" as "Bead".
    core.childMaterials = {LoadResource<Material>("Materials/Bead"), nullptr};
    package.WriteBundle("sounds.vantro3d", {{"Pop.wav", ToneFile(0.1f)}});
    package.WriteBundle("StreamingAssets", {});
    SetGlobal("core", core);
    RunLua("SlimeImpl.AudioData('sounds.vantro3d', 'Pop', 2, 0.25):Apply(core, core.audioSlimeStop)");
    // Several frames are allowed for the clip from the bundle to reach the audio source before the
    // host is captured.
    Step(10);

    const SlimeData record(core);
    EXPECT_THAT(record.version, IsEmpty());
    EXPECT_EQ(record.slimeUUID, "");
    EXPECT_EQ(record.slimeMat1->name, "Glossy");
    EXPECT_EQ(record.slimeMat1->mainTx, "Swirl");
    EXPECT_EQ(record.childObject, "Styro");
    EXPECT_EQ(record.childMaterials.at(0)->name, "Bead");
    EXPECT_EQ(record.audioMove->clipName, "Move");
    EXPECT_EQ(ToJsonText(*record.audioStop), R"({"clipName":"Pop","pitch":2.0,"volume":0.25,"version":[2,1,0]})");
    // The captured record has an empty version, yet the decoded one has `currentVersion`, so the
    // version is supplied on the way through the file form.
    EXPECT_EQ(DecodeSlimeFile(EncodeSlimeFile(record)).version, currentVersion);
}

}  // namespace
}  // namespace vantro
