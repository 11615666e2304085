/*
 * Drives a SlimeCore through frames, touches and settings, and checks it by what shows outside:
 * vertices, materials, volumes, pictures and log lines. Settings are put on the slime first,
 * Create builds from them, and Step and Touch then carry it forward. Many expected numbers depend
 * on how many frames have passed, so a step added in the middle of a test shifts the speeds,
 * volumes and angles after it.
 */
#include "slime/hosts/slime_core.h"

#include "engine/base/clock.h"
#include "engine/graphics/rendering.h"
#include "engine/io/files.h"
#include "host_fixture.h"
#include "slime/hosts/slime_data_source.h"
#include "slime/hosts/slime_render_texture.h"
#include "support/scratch_package.h"

namespace vantro {
namespace {

constexpr Color32 darkRed{200, 40, 40, 255};
constexpr Color blue{0.25f, 0.25f, 0.5f, 1};  // Of middling saturation and value, so it changes only the hue.

class SlimeCoreTest : public HostTest<SlimeCore> {
protected:
    // The samples are all zero, as only the length and the state of playing matter: 0.2 seconds at
    // 8000 a second make 1600 samples.
    static void GiveClip(AudioSource* source, float seconds) {
        constexpr int rate = 8000;
        const auto count = static_cast<size_t>(seconds * rate);
        source->SetClip(Create<AudioClip>(Sound{std::vector<int16_t>(count), 1, rate}));
    }
};

TEST_F(SlimeCoreTest, DoesNothingUntilBuiltAndKeepsItsMeshWhenABuildFails) {
    // A frame before the first Create must leave the scene's light alone.
    slime.ambientLightColor = blue;
    Step();
    EXPECT_NE(Service<Rendering>().ambientLight, blue);

    slime.Create();
    const Ref<Mesh> mesh = slime.mesh;
    // A sheet one point wide cannot be built, so Create throws. The mesh of the build before must
    // stay in use, which the touch shows: its vertices and texture coordinates still match the
    // body.
    slime.meshXPointCount = 1;
    EXPECT_THAT(ErrorOf([&] { slime.Create(); }), HasSubstr("meshXPointCount"));
    Touch(Action::Down, {0, 0});
    EXPECT_EQ(Service<Rendering>().ambientLight, blue);
    EXPECT_TRUE(mesh->Vertices() == slime.body.meshPointPos);
    EXPECT_TRUE(mesh->Uvs() == slime.body.grid.TextureCoordinates());
}

TEST_F(SlimeCoreTest, FingersAreFollowedIntoItsOwnSpaceUnlessTheyBeganOnTheUi) {
    slime.Create();
    // Moved by 1 and halved in scale, the slime sees world x 2 as (2 - 1) / 0.5 = 2, which is
    // where the watched vertex lies. Without the conversion the finger would land elsewhere.
    slime.GetTransform().SetPosition({1, 0, 3});
    slime.GetTransform().SetLocalScale(Vector3(0.5f));
    const VectorData& held = slime.body.vecData[slime.vi(28, 20)];

    Service<Input>().isOverUi = [](Vector2) { return true; };
    Touch(Action::Down, {2, 0});
    EXPECT_FALSE(held.isCurrentlyFixed);
    Service<Input>().isOverUi = nullptr;
    // A new id is needed here, since finger 0 began on the UI and stays ignored for as long as it
    // is down.
    Touch(Action::Down, {2, 0}, 1);
    EXPECT_TRUE(held.isCurrentlyFixed);
}

TEST_F(SlimeCoreTest, AJoltOrLeftShiftShakesItButATiltDoesNot) {
    slime.physicsSpeed = 0.2f;
    slime.Create();
    const auto speedAfter = [&](auto report) {
        // Sixty frames let the speed settle from the case before, so that each report is measured
        // from rest.
        Step(60);
        report(Service<Input>());
        Step();
        return slime.body.currentPhysicsSpeed;
    };
    // The order of the cases counts. The first report goes up to 1.9 and does not shake. The
    // second goes from there to -1, a swing of 2.9, and does, though its own size is smaller: the
    // change tells, not the reading.
    EXPECT_LT(speedAfter([](Input& input) { input.ReportAcceleration({1.9f, 0, 0}); }), 0.21f);
    EXPECT_NEAR(speedAfter([](Input& input) { input.ReportAcceleration({-1, 0, 0}); }), 0.84f, 1e-4f);
    EXPECT_NEAR(speedAfter([](Input& input) { input.ReportKey(Key::LeftShift, true); }), 0.84f, 1e-4f);
}

TEST_F(SlimeCoreTest, SoundsFollowTheFinger) {
    for (AudioSource* source : {slime.audioSlimeMove, slime.audioSlimeStart, slime.audioSlimeStop})
        GiveClip(source, 0.2f);
    slime.audioSlimeStart->SetVolume(0.5f);
    // The start sound is heard only if this is set.
    slime.isStartAudioPlaying = true;
    slime.movementSoundDecayDuration = 0.5f;
    slime.Create();

    Touch(Action::Down, {0, 0});
    EXPECT_EQ(slime.audioSlimeMove->Volume(), 1);
    EXPECT_TRUE(slime.audioSlimeStart->IsPlaying());
    // Each start varies the volume a little, so it must differ from 0.5 but stay within 0.1 of it.
    EXPECT_THAT(slime.audioSlimeStart->Volume(), testing::AllOf(testing::Ne(0.5f), testing::FloatNear(0.5f, 0.1f)));
    Step(2);
    // While the finger rests, two frames bring the volume from 1 down to a quarter.
    EXPECT_FLOAT_EQ(slime.audioSlimeMove->Volume(), 0.25f);
    Touch(Action::Move, {0.25f, 0});
    // The volume goes a fifth of the way to its new goal in one frame: from 0.25 towards 0.75,
    // which gives 0.35.
    EXPECT_NEAR(slime.audioSlimeMove->Volume(), 0.25f + 0.2f * (0.75f - 0.25f), 1e-4f);

    EXPECT_FALSE(slime.audioSlimeStop->IsPlaying());
    Touch(Action::Up, {0.25f, 0});
    EXPECT_TRUE(slime.audioSlimeStop->IsPlaying());
    StepSeconds(0.5);
    // The variation must not pile up from touch to touch, so the source gets its own volume back
    // once the sound is over.
    EXPECT_EQ(slime.audioSlimeStart->Volume(), 0.5f);
    // The clip lasts 0.2 seconds and half a second has passed, so this sound goes round again
    // instead of ending.
    EXPECT_TRUE(slime.audioSlimeMove->IsPlaying());
}

TEST_F(SlimeCoreTest, BubblesRiseOnScreenAndAreHeardRisingAndPopping) {
    GiveClip(slime.audioBubble, 0.2f);
    GiveClip(slime.audioBubblePop, 0.2f);
    slime.bubbleFrequency = 1;
    slime.isStickyBubble = true;
    slime.Create();
    // The view is narrowed after the build, so the bubbles must go by what the camera shows when
    // they rise, not by the width of the sheet.
    Camera::Main()->orthographicSize = 2;
    while (!slime.audioBubble->IsPlaying() && Service<Clock>().Time() < 5) Step();
    // Read in the frame in which the first bubble is heard, as a later one may bring another
    // pitch.
    EXPECT_NEAR(slime.audioBubble->Pitch(), 0.6f, 0.1f);

    Step(60);
    for (size_t i = 0; i < slime.body.vecData.size(); ++i) {
        if (slime.body.vecData[i].childBubbles.empty()) continue;
        // The place at rest is compared, because the sheet's movement may carry a vertex aside.
        EXPECT_LT(std::abs(slime.body.origPos[i].x), 2);
    }

    EXPECT_FALSE(slime.audioBubblePop->IsPlaying());
    // A finger this wide reaches the bubbles wherever they rose, so the touch need not aim at one.
    slime.fingerRadius = 5;
    Touch(Action::Down, {0, 0});
    EXPECT_TRUE(slime.audioBubblePop->IsPlaying());
}

TEST_F(SlimeCoreTest, TheLightCirclesOnceInFourSeconds) {
    slime.specialEffect = SpecialEffect::LightRotate;
    slime.Create();
    Step(30);
    // Thirty frames are half a second, an eighth of the turn, so x and y are equal. The direction
    // is (cos, sin, -0.05) before it is normalized, and scaling it by the root of 2 gives the
    // -0.0707.
    EXPECT_THAT(slime.slimelight->GetTransform().Forward(), IsNear(Normalized(Vector3(1, 1, -0.0707f)), 1e-3f));
    Step(270);
    // 300 frames in all are five seconds, one turn and a quarter, which leaves the light pointing
    // along y.
    EXPECT_THAT(slime.slimelight->GetTransform().Forward(), IsNear(Normalized(Vector3(0, 1, -0.05f)), 1e-3f));
}

TEST_F(SlimeCoreTest, RecoloursItsOwnCopyOfTheTextureAndCanUndoThat) {
    GiveTexture(4, 4, darkRed);
    const Ref<Texture> original = slime.SlimeMaterial()->MainTexture();
    // The call must not fail, and the colour must be kept: the next Create applies it. Only the
    // hue changes, so (200, 40, 40) becomes (40, 40, 200).
    slime.ChangeSlimeColor(blue);  // There is no table yet.
    slime.Create();
    EXPECT_EQ(Texel(), Color32(40, 40, 200, 255));

    slime.ChangeSlimeColor(Color::black);
    slime.DisableSlimeColor();
    EXPECT_EQ(Texel(), darkRed);
    EXPECT_FALSE(slime.overrideTextureHue);

    slime.DisableSlimeGraphics();
    // A new colour while the graphics are off must not switch any of them on again.
    slime.ChangeSlimeColor(blue);
    EXPECT_FALSE(slime.GetRenderer()->IsEnabled() || slime.SlimeChildren->IsActiveSelf() || slime.isPlaying);
    slime.EnableSlimeGraphics();
    EXPECT_EQ(slime.SlimeMaterial()->MainTexture(), nullptr);
    // The texture that the material came with was never painted on, through all of these changes.
    EXPECT_EQ(original->Snapshot().At(0, 0), darkRed);
}

TEST_F(SlimeCoreTest, AWideTextureGetsItsTableFromAMipLevelIfOneFits) {
    // The table has one entry for each texel of the level it is made from. 1024 x 4 is used whole.
    // 4096 x 4 is halved twice to 1024 x 1, hence 1024 entries. 1536 halves to 768 and misses
    // 1024, so the full size is used.
    for (const auto& [width, entries] : {std::pair(1024, 1024 * 4), {4096, 1024}, {1536, 1536 * 4}}) {
        GiveTexture(width, 4, darkRed);
        slime.Create();
        slime.ChangeSlimeColor(blue);
        EXPECT_EQ(std::ssize(slime.texture.table.entries), entries);
        // The far corner shows that the whole texture is recoloured, even where the table is
        // smaller than it.
        EXPECT_EQ(slime.SlimeMaterial()->MainTexture()->Snapshot().At(width - 1, 3), Color32(40, 40, 200, 255));
    }
}

TEST_F(SlimeCoreTest, CapturesAtTheEndOfTheFrameAndReportsFailures) {
    slime.Create();
    std::vector<bool> results;
    const auto capture = [&](const std::string& path) {
        slime.CaptureToFile(32, 16, path, [&](bool succeeded) { results.push_back(succeeded); });
    };
    // The folder does not exist yet, so the capture has to make it. The third capture relies on
    // that, since its path is then a folder and cannot be written as a file.
    capture(dataFolder / "shots/slime.png");
    capture("slime.png");
    capture(dataFolder / "shots");
    // A path without a folder is refused at once, before any frame is drawn. The other two report
    // at the end of the frame, in the order they were asked for.
    EXPECT_THAT(results, ElementsAre(false));
    Step();
    EXPECT_THAT(results, ElementsAre(false, true, false));
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("#SlimeCore::WriteToFile, error: ")));

    const Bitmap picture = DecodeImage(ReadFile(dataFolder / "shots/slime.png"));
    EXPECT_EQ(picture.width, 32);
    // Green in the middle shows that the slime was drawn and not just an empty picture.
    EXPECT_GT(picture.At(16, 8).g, 50);
    EXPECT_FALSE(slime.TxCamera->GetGameObject().IsActiveSelf());
}

TEST_F(SlimeCoreTest, ADescriptionRebuildsItAndCanBeAppliedAgain) {
    const auto source = std::make_shared<SlimeDataSource>();
    source->physicsSpeed = 0.3f;
    source->flipProtectionLevel = 75;
    source->slimeMat1.name = source->slimeMat2.name = "Glossy";
    source->slimeMat1.color = blue;
    source->AddChildMaterial(source->slimeMat1);
    source->lightData = {{true, LightType::Point, 0.9f, blue, {1, 2, -3}, {}}};

    slime.ApplyDataSource(source);
    Step();
    // Counted after a full frame, here and below, so that both counts are taken in the same state.
    // Applying again must replace the materials, not add to them.
    const size_t materials = Service<ObjectStore>().Count(TypeOf<Material>());
    for (int i = 0; i < 3; ++i) slime.ApplyDataSource(source);
    Step();
    EXPECT_EQ(Service<ObjectStore>().Count(TypeOf<Material>()), materials);

    SlimeDataSource captured;
    captured.Init(slime);
    EXPECT_EQ(captured.physicsSpeed, 0.3f);
    EXPECT_EQ(captured.flipProtectionLevel, 75);
    // This scale and the sound's decay were not set above: their defaults must survive the way
    // through the slime and back.
    EXPECT_EQ(captured.childScale, 1);
    EXPECT_EQ(captured.movementSoundDecayDuration, 0.8f);
    EXPECT_EQ(captured.lightData.lightLocalPos, Vector3(1, 2, -3));
    EXPECT_EQ(captured.slimeMat1.color, blue);
    EXPECT_EQ(captured.slimeMat2.name, "Glossy");
    EXPECT_EQ(captured.childMaterials.at(0).color, blue);

    slime.ApplyDataSource(std::make_shared<SlimeDataSource>());
    // A description without a material leaves one empty slot, and the frame after it must still
    // run.
    EXPECT_THAT(slime.GetRenderer()->sharedMaterials, ElementsAre(testing::IsFalse()));
    Step();
}

TEST_F(SlimeCoreTest, ASoundComesFromItsBundleWithItsLevelsOrStaysSilent) {
    const ScratchPackage package;
    package.WriteBundle("toy/toy", {{"AssetBundleManifest.manifest", R"({"dependencies": {}})"}});
    package.WriteBundle("toy/sounds.vantro3d", {{"Start.wav", ToneFile(0.1f)}});
    // The clip given here must be gone after the failed load, so that a sound that cannot be found
    // is silent rather than the old one.
    GiveClip(slime.audioSlimeMove, 0.1f);
    slime.ChangeAudio(slime.audioSlimeMove, "toy/none.vantro3d", "Move", 1, 1);
    slime.ChangeAudio(slime.audioSlimeStop, "toy/sounds.vantro3d", "Stop", 1, 1);
    slime.ChangeAudio(slime.audioSlimeStart, "toy/sounds.vantro3d", "Start", 2, 0.1f);
    slime.isStartAudioPlaying = true;
    slime.Create();
    Step(20);
    EXPECT_THAT(TakeLog(), Contains("LoadAsset Failed"));
    EXPECT_FALSE(slime.audioSlimeMove->Clip() || slime.audioSlimeStop->Clip());

    Touch(Action::Down, {0, 0});
    EXPECT_TRUE(slime.audioSlimeStart->IsPlaying());
    // Volume and pitch vary about the levels given to ChangeAudio, 0.1 and 2, and not about those
    // the source had before.
    EXPECT_NEAR(slime.audioSlimeStart->Volume(), 0.1f, 0.02f);
    EXPECT_NEAR(slime.audioSlimeStart->Pitch(), 2, 0.3f);
}

TEST_F(SlimeCoreTest, WorksWithoutItsRigAndOffScreen) {
    Spawn<SlimeRenderTexture>();
    EXPECT_EQ(Camera::Main()->GetPixelRect(), Rect(0, 0, 720, 1280));

    // Without the stage there is no rig to find. Building, bubbles and touches must do without it,
    // and only the icon, which needs a camera of its own, reports an error that names it.
    DestroyImmediate(Service<Scene>().Find("Stage"));
    SlimeCore& bare = Spawn<SlimeCore>();
    EXPECT_EQ(SlimeCore::Instance(), &bare);
    bare.bubbleFrequency = 1;
    bare.Create();
    Service<Input>().ReportTouch({0, Action::Down, {10, 10}});
    Step(3);
    EXPECT_THAT(ErrorOf([&] { bare.RenderSlimeIcon(8, 8); }), HasSubstr("TxCamera"));
}

}  // namespace
}  // namespace vantro
