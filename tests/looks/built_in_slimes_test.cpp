// The content that ships: records, materials, textures and icons, on the real stage.
#include "core/util/local_files.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "slime/hosts/slimer.h"
#include "slime/records/catalogue.h"
#include "slime/records/slime_storage.h"
#include "support/app_test.h"
#include "support/staged_slime.h"

namespace vantro {
namespace {

std::vector<SlimeElementData> List(const std::string& name) {
    return FromJsonText<SlimeElementList>(ReadTextFile(BuildPath("package/glimvatraw/Configs/" + name + ".json")))
        .dataList;
}

// Per channel, from 0 to 255.
float MeanDifference(const Bitmap& a, const Bitmap& b) {
    // Pixels are paired by index and the loop runs over a, so b needs at least as many pixels, and
    // a must not be empty because its size is the divisor. Alpha is left out. One pixel of (10,
    // 20, 30) against (13, 20, 24) gives (3 + 0 + 6) / 3 = 3.
    int sum = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        const Color32 p = a.pixels[i];
        const Color32 q = b.pixels[i];
        sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
    return static_cast<float>(sum) / static_cast<float>(3 * a.pixels.size());
}

class BuiltInSlimesTest : public AppTest {
protected:
    // The sandbox scene's own slime, stage and canvas go before the staged slime is added, so the
    // tests drive and photograph just one slime. The single step lets it run a frame before a test
    // applies a record.
    BuiltInSlimesTest() {
        Open("sandbox");
        for (const char* object : {"Slime", "Stage", "Canvas"}) DestroyImmediate(&Service<Scene>().Require(object));
        slime = &AddStagedSlime<Slimer>();
        Step();
    }

    static SlimeData Record(const std::string& name) { return SlimeStorage::GetSlimeData(name).value(); }

    // Reads the fields back from the built material and compares texture names, so a name that did
    // not make it into the material shows up as a mismatch. A failed ASSERT leaves this helper
    // alone; the calling test goes on to the next entry.
    static void ExpectComplete(const MaterialData& record) {
        const Ref<Material> material = record.GetMaterial();
        ASSERT_TRUE(material) << record.name;
        const MaterialFields found = MaterialFields::Of(*material);
        EXPECT_EQ(found.mainTx, record.mainTx);
        EXPECT_EQ(found.normalTx, record.normalTx);
        EXPECT_EQ(found.detailAlbedoTx, record.detailAlbedoTx);
        EXPECT_EQ(found.metallicTx, record.metallicTx);
    }

    static void ExpectNamedAndPictured(const SlimeElementData& entry) {
        EXPECT_FALSE(entry.elementReadName.empty() || entry.elementReadNameCN.empty());
        const Ref<Texture2D> icon = GetSlimeIconTexture(entry.elementName);
        ASSERT_TRUE(icon);
        const Bitmap picture = icon->Snapshot();
        // The icon is measured against a flat picture of its own corner colour. An icon of one
        // colour scores 0, whatever that colour is.
        EXPECT_GT(MeanDifference(picture, Bitmap(picture.width, picture.height, picture.At(0, 0))), 5) << "it is blank";
    }

    float FastestVertex() const {
        float fastest = 0;
        for (const VectorData& vertex : slime->body.vecData) {
            const float speed = glm::length(vertex.velocity);
            // Written as a negation because a comparison with NaN is false: a NaN speed is thus
            // taken as the fastest. The break below then keeps it, since the next ordinary speed
            // would otherwise replace it, and the caller's EXPECT_LT fails on NaN.
            if (!(speed <= fastest)) fastest = speed;
            if (std::isnan(fastest)) break;
        }
        return fastest;
    }

    Ref<Slimer> slime;
};

TEST_F(BuiltInSlimesTest, AllThatTheListsNameIsThere) {
    for (const char* list : {"SlimeListConfig", "SlimeListConfig_Hidden"}) {
        for (const SlimeElementData& entry : List(list)) {
            SCOPED_TRACE(entry.elementName);
            const SlimeData record = Record(entry.elementName);
            // The records are applied in turn to the same slime, so the child count checked below
            // also shows that the children of the record before have gone.
            record.Apply(*slime);
            ExpectComplete(*record.slimeMat1);
            // An empty name means that the record has no second material. The first material has
            // no such exemption.
            if (!record.slimeMat2->name.empty()) ExpectComplete(*record.slimeMat2);
            EXPECT_EQ(slime->SlimeMaterial()->MainTexture()->Width(), 512);
            EXPECT_EQ(slime->children.size(), record.childCount);
            EXPECT_TRUE(slime->audioSlimeMove->Clip() && slime->audioSlimeStart->Clip() &&
                        slime->audioSlimeStop->Clip());
            // Entries whose names start with two underscores need neither readable names nor an
            // icon.
            if (!entry.elementName.starts_with("__")) ExpectNamedAndPictured(entry);
        }
    }
    for (const SlimeElementData& entry : List("DecorationListConfig")) {
        SCOPED_TRACE(entry.elementName);
        ExpectNamedAndPictured(entry);
        EXPECT_TRUE(LoadResource<GameObject>("Meshes/" + entry.decoData.at(0).childObject));
        for (const auto& material : entry.decoData.at(0).childData) ExpectComplete(*material);
    }
}

TEST_F(BuiltInSlimesTest, EachLooksItsOwnFillsTheScreenAndCalmsDownAfterRoughHandling) {
    // The count below looks for exactly this colour, so a single pixel of the camera's background
    // showing through fails the test.
    const Color32 backdrop{255, 0, 255, 255};
    slime->MainCamera->backgroundColor = ToColor(backdrop);
    std::vector<Bitmap> pictures;
    for (const SlimeElementData& entry : List("SlimeListConfig")) {
        SCOPED_TRACE(entry.elementName);
        Record(entry.elementName).Apply(*slime);
        // Nine rounds, x from 0 to 240. The first drag crosses from one edge to the other, (0, 5)
        // to (270, 475) and at last (240, 5) to (30, 475); the second sweeps sideways from a
        // starting height that climbs from 0 to 408.
        for (float x = 0; x < 270; x += 30) {
            Drag({x, 5}, {270 - x, 475}, 4);
            Drag({265, x * 1.7f}, {5, 240}, 2);
        }
        Pull({75, 350}, {170, 210});
        // Taken between Pull and Release, so the slime has to cover the screen even while it is
        // being stretched.
        const Bitmap picture = Screenshot("slime_" + entry.elementName);
        EXPECT_EQ(std::ranges::count(picture.pixels, backdrop), 0);
        // Comparing with the earlier pictures alone is enough to meet each pair once.
        for (const Bitmap& other : pictures) EXPECT_GT(MeanDifference(picture, other), 15);
        pictures.push_back(picture);

        Release();
        // New bubbles would keep moving vertices and hide whether the slime itself comes to rest.
        slime->bubbleFrequency = 0;
        // Five seconds' worth of frames.
        Step(5 * Slimer::frameRate);
        EXPECT_LT(FastestVertex(), 0.03f);
    }
}

// How sharply the picture bends from one pixel to the next, per channel from 0 to 255: a weave at the scale of texels
// bends at every other pixel.
float MeanBend(const Bitmap& picture) {
    // Sums the second difference of the green channel along each row. A steady ramp of 100, 110,
    // 120 gives 0, while 100, 110, 100 gives 20. Only the middle half of the picture counts in
    // both directions, which also keeps x - 1 and x + 1 inside it for pictures at least 4 pixels
    // wide.
    int sum = 0;
    int count = 0;
    for (int y = picture.height / 4; y < picture.height * 3 / 4; ++y) {
        for (int x = picture.width / 4; x < picture.width * 3 / 4; ++x) {
            sum += std::abs(2 * picture.At(x, y).g - picture.At(x - 1, y).g - picture.At(x + 1, y).g);
            ++count;
        }
    }
    return static_cast<float>(sum) / static_cast<float>(count);
}

TEST_F(BuiltInSlimesTest, MagnifiedFoldsShineWithoutAWeave) {
    // On a tablet the folds' texels are larger than the screen's pixels.
    Service<Screen>() = {1536, 2048};
    Record("gold").Apply(*slime);
    Step(10);
    // About 2 with a weave, 1.3 without.
    EXPECT_LT(MeanBend(Screenshot("gold_on_a_tablet")), 1.6f);
}

TEST_F(BuiltInSlimesTest, WhateverARecordSaysOfTheSurfaceShows) {
    // Each entry alters one property of the record or of its first material and must change the
    // picture by itself. The key names the property in a failure message.
    const std::map<std::string, std::function<void(SlimeData&, MaterialData&)>> changes{
        {"color",
         [](auto&, auto& surface) {
             surface.color = {0.5f, 1, 1, 1};
         }},
        {"smoothness", [](auto&, auto& surface) { surface.smoothness = 0.1f; }},
        {"metallic", [](auto&, auto& surface) { surface.metallic = 1; }},
        {"normalScale", [](auto&, auto& surface) { surface.normalScale = 0; }},
        {"txOffset", [](auto&, auto& surface) { surface.txOffset.x = 0.25f; }},
        {"detailAlbedoTx", [](auto&, auto& surface) { surface.detailAlbedoTx = "Pool"; }},
        {"metallicTx", [](auto&, auto& surface) { surface.metallicTx = "Gilt"; }},
        {"isEmission", [](auto&, auto& surface) { surface.isEmission = true; }},
        {"ambientLightColor", [](auto& record, auto&) { record.ambientLightColor = Color::white * 3; }},
        {"lightColor",
         [](auto& record, auto&) {
             record.lightData->lightColor = {0, 0, 1, 1};
         }},
        {"specialEffect", [](auto& record, auto&) { record.specialEffect = SpecialEffect::LightRotate; }},
    };
    const auto pictureAfter = [&](const auto& change) {
        // The record is fetched again for each picture and changed before Apply, so that one
        // change does not build on another.
        SlimeData record = Record("__colorize");
        // Set for the plain picture too. The "isEmission" entry merely flips a switch and needs a
        // colour to show, and a colour set there alone would mix two changes.
        record.slimeMat1->emissionColor = {0, 0.5f, 0, 1};
        change(record, *record.slimeMat1);
        record.Apply(*slime);
        Step();
        return Screenshot();
    };
    const auto nothing = [](auto&, auto&) {};
    const Bitmap plain = pictureAfter(nothing);
    // Two unchanged pictures must nearly agree first. Otherwise the difference of 2 asked for
    // below could come from the slime's own motion between steps.
    ASSERT_LT(MeanDifference(plain, pictureAfter(nothing)), 0.5f);
    for (const auto& [name, change] : changes) EXPECT_GT(MeanDifference(plain, pictureAfter(change)), 2) << name;
}

TEST_F(BuiltInSlimesTest, ASpotColoursOnlyItsOwnPlace) {
    Record("_default").Apply(*slime);
    Step();
    const Bitmap before = Screenshot();
    // A clone, so that the edits below do not reach the shared resource that other users load.
    const Ref<Material> spot = RequireResource<Material>("Materials/Spot")->Clone();
    spot->SetMainColor({-0.5f, 0.6f, 1.6f, 0.95f});  // The colour step overshoots like this.
    spot->SetMainTextureScale({4, 4});
    // With a scale of 4 this centres the texture: 0.5 * 4 - 1.5 = 0.5. The range from 0 to 1 then
    // spans just 0.375 to 0.625 of the surface, and the rest lies outside the spot.
    spot->SetMainTextureOffset({-1.5f, -1.5f});
    // Appended as a further material, so the slime's own stays in place beneath the spot.
    slime->GetRenderer()->sharedMaterials.push_back(spot);

    // No Step comes between the two pictures. The slime has not moved, so whatever differs is the
    // spot's doing, and the area below can be held to a difference of exactly 0.
    const Bitmap after = Screenshot("spot");
    const PixelRect middle{115, 220, 40, 40};
    const PixelRect below{0, 0, 270, 150};
    EXPECT_GT(MeanDifference(before.Cropped(middle), after.Cropped(middle)), 60);
    EXPECT_EQ(MeanDifference(before.Cropped(below), after.Cropped(below)), 0);
}

// Records may shift and repeat any of them.
TEST(SlimeTextures, TheyRepeatWithoutASeam) {
    for (const std::string name : {"Swirl", "Pool", "Rainbow", "Folds", "Rosette", "Froth"}) {
        const Bitmap picture = DecodeImage(ReadFile(BuildPath("package/resources/Textures/" + name + ".png")));
        // The width serves as the height as well, so these textures have to be square: row(size -
        // 1) is the last row only then.
        const int size = picture.width;
        const auto row = [&](int y) { return picture.Cropped({0, y, size, 1}); };
        const auto column = [&](int x) { return picture.Cropped({x, 0, 1, size}); };
        // The step across the seam may be up to twice the step between the first two rows. If
        // those differ by 3, the seam may differ by just under 6.5. The 0.5 leaves some room where
        // the rows at the edge are identical.
        EXPECT_LT(MeanDifference(row(size - 1), row(0)), 2 * MeanDifference(row(0), row(1)) + 0.5f) << name;
        EXPECT_LT(MeanDifference(column(size - 1), column(0)), 2 * MeanDifference(column(0), column(1)) + 0.5f) << name;
    }
}

}  // namespace
}  // namespace vantro
