/*
 * Tests what lies above the file format: which versions are read and how old ones are brought up
 * to date, where records are kept as files and as JSON, and how a name carries its own details.
 * Records mostly come from the samples, relabelled or saved under names that lead into the test's
 * data folder. Whether a file already lies in the writable folder matters to several results, so
 * the order of writes and reads within a test is part of what it checks.
 */
#include <nlohmann/json.hpp>

#include "core/util/storage_paths.h"
#include "core/util/text_codes.h"
#include "engine/base/clock.h"
#include "engine/base/profile.h"
#include "engine/graphics/bitmap.h"
#include "engine/io/folders.h"
#include "records/samples.h"
#include "slime/records/catalogue.h"
#include "slime/records/slime_names.h"
#include "slime/records/slime_storage.h"
#include "slime/records/slime_view_helper.h"

namespace vantro {
namespace {

using namespace std::chrono;

class SlimeStorageTest : public EngineTest {
protected:
    SlimeStorageTest() { Service<Folders>().packaged = dataFolder / "package"; }

    static Bytes OldFile(Bytes version) {
        // The contents are the same 1.4 record whatever the label, so differences between results
        // come from the version alone.
        SlimeData record = SampleRecord("version-1-4");
        record.version = std::move(version);
        return EncodeSlimeFile(record);
    }
};

TEST_F(SlimeStorageTest, OnlyKnownVersionsAreRead) {
    EXPECT_EQ(ErrorOf([] {
                  SlimeStorage::CreateSlimeDataFromBytes(OldFile({2, 2, 0}));
              }),
              "Unsupported file version: 2.2.0");
    EXPECT_EQ(ErrorOf([] {
                  SlimeStorage::CreateSlimeDataFromBytes(OldFile({0, 9, 9}));
              }),
              "Unsupported file version: 0.9.9");
    TakeLog();
    Bytes foreign = SampleFile("sparse");
    // One flipped bit in the leading file code is enough: the header is not recognised and the
    // version shows as 0.0.0.
    foreign[3] ^= 1;
    EXPECT_EQ(ErrorOf([&] { SlimeStorage::CreateSlimeDataFromBytes(foreign); }), "Unsupported file version: 0.0.0");
    EXPECT_THAT(TakeLog(), ElementsAre("Illegal CutoutStorage file header", HasSubstr("0.0.0")));
}

TEST_F(SlimeStorageTest, EachMigrationStartsAtItsVersion) {
    // Each step shows at its border. Below 1.5 a Point light is added, at 1.5 a Directional one
    // and from 1.6 on none; the green of 0.7 becomes 0.35 below 1.7; the start sound's volume of
    // 0.6 becomes 0.188 below 2.1, so 2.0.255 still gets that last step.
    const struct {
        Bytes version;
        std::optional<LightType> light;
        Color color;
        float startVolume;
    } cases[] = {
        {{1, 3, 0}, LightType::Point, {0.25f, 0.35f, 0.5f, 1}, 0.188f},
        {{1, 4, 9}, LightType::Point, {0.25f, 0.35f, 0.5f, 1}, 0.188f},
        {{1, 5, 0}, LightType::Directional, {0.25f, 0.35f, 0.5f, 1}, 0.188f},
        {{1, 6, 0}, std::nullopt, {0.25f, 0.35f, 0.5f, 1}, 0.188f},
        {{1, 7, 0}, std::nullopt, {0.1f, 0.7f, 0.5f, 1}, 0.188f},
        {{2, 0, 255}, std::nullopt, {0.1f, 0.7f, 0.5f, 1}, 0.188f},
        {{2, 1, 0}, std::nullopt, {0.1f, 0.7f, 0.5f, 1}, 0.6f},
    };
    for (const auto& [version, light, color, startVolume] : cases) {
        SCOPED_TRACE(VerToStr(version));
        TakeLog();
        const SlimeData record = SlimeStorage::CreateSlimeDataFromBytes(OldFile(version));
        EXPECT_EQ(record.lightData ? std::optional(record.lightData->lightType) : std::nullopt, light);
        EXPECT_NEAR(record.textureOverrideColor.g, color.g, 1e-5);
        EXPECT_EQ(record.audioStart->volume, startVolume);
        // The comparison counts as 1 for 1.3.0 and as 0 for the other rows, which must not log
        // this line.
        EXPECT_THAT(TakeLog(), Contains(HasSubstr("Illegal version: ")).Times(version == Bytes{1, 3, 0}));
        // Written out and read again, a migrated record must not change, or its volumes and colour
        // would be migrated twice.
        EXPECT_EQ(ToJsonText(SlimeStorage::CreateSlimeDataFromBytes(EncodeSlimeFile(record))), ToJsonText(record));
    }
    const SlimeData oldest = SlimeStorage::CreateSlimeDataFromBytes(SampleFile("version-1-4"));
    EXPECT_TRUE(oldest.lightData->isActive);
    EXPECT_EQ(oldest.lightData->lightLocalPos, Vector3(0, 3, -4));
    EXPECT_EQ(oldest.audioMove->volume, 0);
    EXPECT_EQ(oldest.audioStop->volume, 0.15f);
}

TEST_F(SlimeStorageTest, ThePlayersOldFileGetsAnIdentityOnce) {
    const Bytes old = SampleFile("version-1-4");
    const std::string path = GetPersistentDataPath4SlimeData("mine");
    // Without a file of that name in the writable folder the identity stays empty, and no file is
    // written.
    EXPECT_EQ(SlimeStorage::CreateSlimeDataFromBytes(old, "mine").slimeUUID, "");
    EXPECT_FALSE(FileExists(path));

    WriteFile(path, old);
    const std::string uuid = *SlimeStorage::CreateSlimeDataFromBytes(old, "mine").slimeUUID;
    EXPECT_EQ(uuid.size(), 22);
    // The first read wrote the new identity into the file, so the second finds it there.
    EXPECT_EQ(SlimeStorage::CreateSlimeDataFromBytes(ReadFile(path), "mine").slimeUUID, uuid);

    // An identity that is absent, unlike an empty one, is left absent even though the file exists.
    SlimeData withoutIdentity = SampleRecord("version-1-4");
    withoutIdentity.slimeUUID.reset();
    EXPECT_EQ(SlimeStorage::CreateSlimeDataFromBytes(EncodeSlimeFile(withoutIdentity), "mine").slimeUUID, std::nullopt);

    // Old bytes read without a name passed in the tests above, as no file lay at this path; now
    // that one does, they are refused.
    WriteFile(GetPersistentDataPath4SlimeData(""), old);
    EXPECT_EQ(ErrorOf([&] { SlimeStorage::CreateSlimeDataFromBytes(old); }),
              "Can't load legacy slime with no file name: 1.4.0");
}

TEST_F(SlimeStorageTest, APayloadIsTheWritableFileOrElseThePackagedOne) {
    EXPECT_EQ(ErrorOf([] { SlimeStorage::GetBase64CompressedSlimeData("a"); }), "Unable to open file: a");
    WriteFile(GetStreamingAssetsPath4SlimeData("a"), SampleFile("sparse"));
    Service<Profile>().platform = Platform::Android;
    EXPECT_EQ(Base64UriSafeDecode(SlimeStorage::GetBase64CompressedSlimeData("a")), SampleFile("sparse"));
    SlimeStorage::SaveSlimeData("a", SampleRecord("painted"));
    // The writable file now hides the packaged one of the same name.
    EXPECT_EQ(Base64UriSafeDecode(SlimeStorage::GetBase64CompressedSlimeData("a")), SampleFile("painted"));
}

TEST_F(SlimeStorageTest, JsonRecordsKeepTheirOrderAndAreNotMigrated) {
    EXPECT_FALSE(SlimeStorage::GetSlimeData("old"));
    SlimeViewHelper::SaveSlimeData("old", SampleRecord("version-1-4"), true);
    const SlimeData loaded = *SlimeStorage::GetSlimeData("old");
    // Read from a binary file of this version, the volume would be 0.188.
    EXPECT_EQ(loaded.audioStart->volume, 0.6f);
    EXPECT_EQ(loaded.slimeMat2->name, "");

    SlimeViewHelper::SaveSlimeData("new", SampleRecord("painted"), false);
    Json expected = ParseJson(ReadTextFile(SourcePath("tests/data/slime-files/painted.json")));
    const Json saved = ParseJson(ReadTextFile(GetPersistentDataPath4SlimeJson("new")));
    EXPECT_EQ(saved["slimeMat1"], expected["slimeMat1"]);
    // The saved JSON holds these two in a filled-in form, so they are taken from it and the rest
    // must match the sample.
    for (const char* filledIn : {"slimeMat2", "childMaterials"}) expected[filledIn] = saved[filledIn];
    EXPECT_EQ(saved, expected);

    Service<Profile>().platform = Platform::Editor;
    SlimeViewHelper::SaveSlimeData("builtIn", loaded, true);
    EXPECT_TRUE(FileExists(GetStreamingAssetsPath4SlimeJson("builtIn")));

    WriteTextFile(GetPersistentDataPath4SlimeJson("old"), "{\"version\": [2,");
    EXPECT_THAT(ErrorOf([] { SlimeStorage::GetSlimeData("old"); }), HasSubstr("JSON"));
}

// A painted picture written one number a line made a record twelve times the gift link that brought it.
TEST_F(SlimeStorageTest, ARecordKeepsEachByteArrayOnOneLine) {
    // Noise hardly compresses, so the PNG stays large; the sequence wraps at 32 bits and is the
    // same in each run.
    Bitmap noise(256, 256);
    uint32_t seed = 1;
    for (Color32& pixel : noise.pixels) {
        seed = seed * 1664525 + 1013904223;
        pixel = std::bit_cast<Color32>(seed);
    }
    SlimeData record = SampleRecord("painted");
    record.slimeMat1->userTexturePng = EncodePng(noise);
    SlimeViewHelper::SaveSlimeData("painted", record, false);

    const std::string text = ReadTextFile(GetPersistentDataPath4SlimeJson("painted"));
    const Json json = ParseJson(text);
    const std::string oneByteALine = FormatJson(json, true);
    EXPECT_EQ(json, ParseJson(ToJsonText(record)));
    // A byte takes at most four characters with its comma; alone on a line it also costs a line
    // break and the indentation.
    EXPECT_LT(text.size() * 3, oneByteALine.size());
    EXPECT_THAT(text.substr(0, 64), testing::StartsWith("{\n    \"version\": [2,1,0],\n    \"slimeUUID\": \"Lw5t"));
    const size_t picture = text.find("\"userTexturePng\"");
    ASSERT_NE(picture, std::string::npos);
    const std::string pictureLine = "\n        \"userTexturePng\": [137,80,78,71,13,10,26,10,";
    EXPECT_EQ(text.substr(picture - 9, pictureLine.size()), pictureLine);
    EXPECT_LT(std::ranges::count(text, '\n'), 300);
    EXPECT_EQ(SlimeViewHelper::LoadSlimeData("painted")->slimeMat1->userTexturePng, record.slimeMat1->userTexturePng);
}

TEST_F(SlimeStorageTest, NamesCannotLeaveTheirFolder) {
    const std::function<void()> attempts[] = {
        [] { SlimeStorage::SaveSlimeData("../x", {}); },
        [] { SlimeStorage::GetBase64CompressedSlimeData("a/../../x"); },
        [] { SlimeViewHelper::SaveSlimeData("../../x", {}, false); },
        [] { SlimeViewHelper::LoadSlimeData("../x"); },
        [] { CreateUserFname("/../../x", false, "Gift"); },
    };
    for (const auto& attempt : attempts) EXPECT_THAT(ErrorOf(attempt), HasSubstr("of a slime"));
}

TEST_F(SlimeStorageTest, AUserNameCarriesItsDetails) {
    // Half a second into the day 86399.5 seconds are left until 2100, and the name holds 86399.
    Service<Clock>().startUtc = sys_days(2099y / December / 31) + 500ms;
    const std::string name = CreateUserFname("q3-c_A", false, "???");
    EXPECT_EQ(name, "__user_86399$2-1-0$q3-c_A$0@Pz8_");

    // What was read before an error is kept: `a$2-1-0$id` gives its version and id, while the flag
    // for local stays true, as in a name with no details. Labels are read in both base64
    // alphabets, `Pz8_` and `Pz8/`.
    const struct {
        std::string name, details, log;
    } cases[] = {
        {name, "2.1.0 q3-c_A false ???", ""},
        {"Mint@Pz8/", "none  true ???", ""},
        {"Mint@YQpiAQ==", "none  true a b", ""},  // "a\nb\x01": one line, and no control.
        {"Mint@YQli", "none  true a b", ""},      // "a\tb"
        {"__user_1$2-0$id$1@*", "2.0.0 id true ", "Invalid label format: *"},
        {"__user_1$1-9-0$id$0", "1.9.0  true ", "Metadata error: __user_1$1-9-0$id$0, error: Invalid version:1.9.0"},
        {"a$2-x-0$id$0", "none  true ", "Metadata error: a$2-x-0$id$0, error: Unable to parse version string: 2-x-0"},
        {"a$2-1-0$id", "2.1.0 id true ", "Metadata error: a$2-1-0$id, error: The name is cut short"},
    };
    for (const auto& [text, details, log] : cases) {
        const auto [version, uuid, isLocal, label] = SlimeUIElement::ParseName(text);
        EXPECT_EQ(fmt::format("{} {} {} {}", version ? VerToStr(*version) : "none", uuid, isLocal, label), details);
        EXPECT_EQ(fmt::to_string(fmt::join(TakeLog(), "|")), log);
    }
    // In turn: no number, four parts, a part above 255, an empty part and a sign.
    for (const char* bad : {"", "1.2.3.4", "256", "2..0", "-1"}) EXPECT_THROW(StrToVer(bad), Error) << bad;
}

TEST_F(SlimeStorageTest, AListEntryFillsInWhatItsJsonLeavesOut) {
    const auto list = FromJsonText<SlimeElementList>(
        R"({"dataList": [{"elementName": "Beads", "decoData": [{"childData": [{"name": "Bead"}]}]}]})");
    const SlimeElementData entry = FromJsonText<SlimeElementList>(ToJsonText(list)).dataList.at(0);
    EXPECT_EQ(entry.stirStep, "1,2,3,4");
    EXPECT_EQ(entry.decoData.at(0).childCount, 160);
    EXPECT_EQ(entry.decoData.at(0).childData.at(0)->name, "Bead");
}

}  // namespace
}  // namespace vantro
