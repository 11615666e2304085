/*
 * Checks that saved lights, materials and sounds turn into live engine objects and can be captured
 * from them again. Several tests go round in a circle: a record builds or changes an object, a new
 * record is made from that object, and the two are compared as JSON. Others follow how a texture
 * or material name is looked up, and what a script's record frees when it builds again. Pictures
 * of different widths show which file was found.
 */
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/texture2d.h"
#include "records/look_fixture.h"
#include "slime/records/resource_folders.h"
#include "slime/records/slime_view_helper.h"
#include "support/lua.h"

namespace vantro {
namespace {

TEST_F(LookTest, ALightKeepsItsKindAndGetsAFittingIntensity) {
    using enum LightType;
    // Where the saved and the actual kind agree, the intensity stays. From Point to Directional
    // the distance counts: 1 becomes 1.7 at 0 and 0.5 at 100. From Directional to Point at
    // distance 4, 40 becomes 1, but 19 becomes 0.5 and not 0.475, so the result is not simply in
    // proportion.
    const struct {
        LightType saved, actual;
        float intensity, distance, expected;
    } cases[] = {
        {Point, Point, 3, 4, 3},          {Point, Directional, 1.2f, 4, 1.2f}, {Point, Directional, 1, 100, 0.5f},
        {Point, Directional, 1, 0, 1.7f}, {Directional, Point, 19, 4, 0.5f},   {Directional, Point, 40, 4, 1},
        {Spot, Point, 3, 4, 3},
    };
    for (const auto& [saved, actual, intensity, distance, expected] : cases) {
        Light& light = Spawn<Light>();
        light.type = actual;
        LightData(LightFields{false, saved, intensity, Color::black, {0, 0, -distance}, {}}).Apply(&light);
        EXPECT_FLOAT_EQ(light.intensity, expected);
        EXPECT_EQ(light.type, actual);
        EXPECT_EQ(light.color, Color::black);
        // A light that is Directional is also turned, and 352 degrees is -8 counted from 0 to 360;
        // a Point light keeps its rotation.
        const Vector3 angles = actual == Directional ? Vector3(10, 352, 0) : Vector3(0);
        EXPECT_THAT(ToEuler(light.GetTransform().LocalRotation()), IsNear(angles, 1e-3f));
    }
    // The Spot row logs this and keeps its intensity of 3; the six other rows must log nothing.
    EXPECT_THAT(TakeLog(), ElementsAre("Unsupported light types: (lightType=Spot, l.type=Point"));
}

TEST_F(LookTest, AScriptsLightCountsOnlyWhenActive) {
    Light& light = Spawn<Light>();
    SetGlobal("light", light);
    RunLua(R"(
        local E = VantroEngine
        data = SlimeImpl.LightData(false, E.LightType.Point, 3, E.Color(1, 0, 0, 1), E.Vector3(1, 2, 3), E.Quaternion.identity)
        data:Apply(light))");
    EXPECT_EQ(light.intensity, 1);
    RunLua("data.isActive = true data:Apply(nil) data:Apply(light)");
    EXPECT_EQ(light.intensity, 3);
    EXPECT_EQ(LightData(light).lightLocalPos, Vector3(1, 2, 3));
}

TEST_F(LookTest, AMaterialIsRebuiltAndCapturedAgain) {
    MaterialData record = *SampleRecord("decorated").slimeMat1;
    record.smoothnessMetallic = record.smoothness;  // Both come back from the one that is applied.
    record.isEmission = true;
    record.metallicTx = "Folds";
    const Ref<Material> material = record.GetMaterial();
    EXPECT_EQ(ToJsonText(MaterialData(material), true), ToJsonText(record, true));
    EXPECT_TRUE(material->IsKeywordEnabled("_METALLICGLOSSMAP"));
    EXPECT_FALSE(material->IsKeywordEnabled("_DETAIL_MULX2"));
    // Emission was switched on in the record's own copy; the loaded Glossy that it was made from
    // must not change.
    EXPECT_FALSE(LoadResource<Material>("Materials/Glossy")->IsKeywordEnabled("_EMISSION"));

    SlimeViewHelper::Instance().FixedBumpScale = true;
    // An empty record goes onto a material that has a metallic map and keywords set, so this shows
    // that Apply clears them and does not merely skip them.
    MaterialData().Apply(*material);
    EXPECT_EQ(material->GetFloat("_BumpScale"), 1);
    EXPECT_FALSE(material->MainTexture() || material->GetTexture("_BumpMap"));
    EXPECT_FALSE(material->IsKeywordEnabled("_METALLICGLOSSMAP") || material->IsKeywordEnabled("_EMISSION"));
}

TEST_F(LookTest, APaintedTextureTravelsInsideTheRecord) {
    MaterialData record = *SampleRecord("painted").slimeMat1;
    const Ref<Material> first = record.GetMaterial();
    const Ref<Material> second = MaterialData(first).GetMaterial();
    EXPECT_EQ(second->MainTexture()->Name(), "__user");
    EXPECT_EQ(second->MainTexture()->wrapMode, TextureWrapMode::Clamp);
    EXPECT_EQ(second->MainTexture()->Snapshot().pixels, DecodeImage(record.userTexturePng).pixels);

    // A PNG's signature and header chunk take 33 bytes, so 30 cut into the header; the material is
    // still made, without a texture.
    record.userTexturePng.resize(30);
    EXPECT_FALSE(record.GetMaterial()->MainTexture());
}

TEST_F(LookTest, NamesAreLookedUpInOrderAndOnlyInsideTheApp) {
    MaterialData record = *SampleRecord("decorated").slimeMat1;
    const auto widthOf = [&](const char* name) {
        record.mainTx = name;
        const Texture* texture = record.GetMaterial()->MainTexture();
        return texture ? texture->Width() : 0;
    };
    EXPECT_EQ(widthOf("Swirl"), 4);
    WritePicture(dataFolder / "files/Swirl.png", 8);
    EXPECT_EQ(widthOf("Swirl"), 8);
    EXPECT_EQ(widthOf("/Swirl.png"), 8);
    // The picture does exist one level above the files folder, so a width of 0 comes from refusing
    // the name.
    WritePicture(dataFolder / "private.png", 16);
    for (const char* name : {"../private", "/../private.png", "a/../../private"}) EXPECT_EQ(widthOf(name), 0) << name;
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("[Pellow] :msg=没有找到Texture：../private")));

    EXPECT_NE(record.GetMaterial()->Queue(), lowQualityQueue);
    Service<SlimeQuality>().renderQuality = RenderQuality::Low;
    EXPECT_EQ(record.GetMaterial()->Queue(), lowQualityQueue);
    // Bead has no copy in Materials-Low and must still be found at low quality.
    record.name = "Bead";
    EXPECT_TRUE(record.GetMaterial());
    record.name = "../Materials-Low/Glossy";
    EXPECT_FALSE(record.GetMaterial());
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("Unable to load material:  path1=Materials-Low/../")));
}

TEST_F(LookTest, AScriptsRecordFreesWhatItBuiltAndNothingElse) {
    WritePicture(dataFolder / "files/Dots.png", 8);
    // Held to show at the end that freeing the script's materials leaves the built-in texture
    // alive.
    const Ref<Texture> templateTexture = LoadResource<Material>("Materials/Glossy")->MainTexture();
    RunLua(R"(
        data = SlimeImpl.MaterialData()
        assert(data:GetMaterial() == nil)
        data.name, data.mainTx, data.normalTx = "Glossy", "Dots", "Folds"
        first = data:GetMaterial()
        firstTexture = first.mainTexture
        second = data:GetMaterial()
        assert(second:GetTexture("_BumpMap") == nil, "a script's record reads no built-in textures"))");
    Step();
    RunLua(R"(
        local IsAlive = VantroEngine.Object.IsAlive
        assert(not IsAlive(first) and not IsAlive(firstTexture))
        assert(second == data.lastMaterial and second.mainTexture.width == 8)
        standard = data:GetStandardMaterial()
        assert(standard == data.lastMaterial2 and standard.mainTexture.width == 8)
        data:Clean())");
    Step();
    RunLua("assert(standard.mainTexture == nil and data.lastMaterial == second)");
    EXPECT_TRUE(templateTexture);
}

TEST_F(LookTest, ASoundMayLackItsClip) {
    AudioSource& source = Spawn<AudioSource>();
    SampleRecord("sparse").audioStop->Apply(source);
    EXPECT_EQ(ToJsonText(AudioSourceData(source)), ToJsonText(*SampleRecord("sparse").audioStop));

    AudioSourceData().Apply(source);
    EXPECT_THAT(TakeLog(), Contains("[Pellow] :msg=加载Audio 失败："));
    EXPECT_EQ(AudioSourceData(source).clipName, "");
}

TEST(SavedValues, ConvertAndPrint) {
    EXPECT_EQ(SerializableColor(Color32(255, 0, 51, 255)).ToString(), "Color(1, 0, 0.2, 1)");
    EXPECT_EQ(SerializableVector3(Vector2(1, 2.5f)).ToString(), "[1, 2.5, 0]");
    // The alpha of 0 is lost on the way, as the vector holds three numbers, and comes back as 1.
    EXPECT_EQ(Color(SerializableVector3(Color{0.1f, 0.2f, 0.3f, 0})), (Color{0.1f, 0.2f, 0.3f, 1}));
}

}  // namespace
}  // namespace vantro
