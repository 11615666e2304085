/*
 * Tests the reader and writer of binary slime files from both sides. Samples must decode to their
 * JSON and be written back to the same bytes; other streams are put together by hand from small
 * helpers. Decode wraps such records in the file's header and end, so that a test spells out just
 * what lies between. The last tests spoil a good record or shorten a good file, and expect an
 * error.
 */
#include <cmath>

#include "engine/base/encoding.h"
#include "engine/io/object_stream/tags.h"
#include "records/samples.h"
#include "slime/records/resource_folders.h"

namespace vantro {
namespace {

using namespace object_stream;
using SlimeFileTest = EngineTest;

// Pieces of streams that our own writer would never write.
template <class... T>
std::string Raw(T... values) {
    // Joins the values' own bytes in the machine's order, so an argument's type sets its width: 2
    // takes four bytes and uint8_t{2} one. The fold has no starting value and needs at least one
    // argument.
    return (std::string(reinterpret_cast<const char*>(&values), sizeof(T)) + ...);
}

std::string Text(const std::string& text) {
    // One byte holds a length of up to 127 here; from 128 on its high bit would mean that more
    // length bytes follow.
    return Raw(static_cast<uint8_t>(text.size())) + text;
}

// Its members are declared as plain objects, so each value is a record.
std::string Instance(int id, const std::string& name, const std::vector<std::string>& members) {
    // After the member names come one type tag for each member and then the library's id, 2.
    std::string record =
        Raw(RecordTag::ClassWithMembersAndTypes, id) + Text(name) + Raw(static_cast<int>(members.size()));
    for (const std::string& member : members) record += Text(member);
    return record + std::string(members.size(), static_cast<char>(MemberTag::Object)) + Raw(2);
}

std::string Reference(int id) {
    return Raw(RecordTag::MemberReference, id);
}

std::string Repeated(const std::string& piece, int count) {
    std::string all;
    while (count-- > 0) all += piece;
    return all;
}

SlimeData Decode(const std::string& records) {
    // In the header record the first 1 is the id of the root object, which is why the tests give
    // their SlimeData the id 1.
    const std::string file = Raw(slimeFileCode, currentVersion, RecordTag::Header, 1, -1, 1, 0) + records;
    return DecodeSlimeFile(AsBytes(file + Raw(RecordTag::MessageEnd))).record;
}

TEST_F(SlimeFileTest, SamplesReadAsTheirJsonAndAreWrittenBackByteForByte) {
    for (const std::string name : {"decorated", "painted", "sparse", "version-1-4"}) {
        const auto expected =
            FromJsonText<SlimeData>(ReadTextFile(SourcePath("tests/data/slime-files/" + name + ".json")));
        EXPECT_EQ(ToJsonText(SampleRecord(name), true), ToJsonText(expected, true)) << name;
        EXPECT_EQ(ToHex(EncodeSlimeFile(SampleRecord(name))), ToHex(SampleFile(name))) << name;
    }
    const SlimeData sparse = SampleRecord("sparse");
    EXPECT_FALSE(sparse.lightData || sparse.slimeMat2);
}

TEST_F(SlimeFileTest, SharedRecordsRunsOfNullsAndLongTextsSurvive) {
    SlimeData record = SampleRecord("decorated");
    record.audioStop = record.audioStart;
    record.childObject = Repeated("史", 6000);
    record.childMaterials.resize(310);
    // Entries 4 and 5 stay null, a run of 2 whose count fits in one byte; entries 7 to 309 are a
    // run of 303 and need the longer form.
    record.childMaterials[3] = record.childMaterials[6] = record.slimeMat1;

    const Bytes file = EncodeSlimeFile(record);
    // The length in groups of seven bits, lowest first: 80 + 12 * 128 + 1 * 16384 = 18000.
    const std::string longText = "\xD0\x8C\x01史";  // 18000 bytes.
    for (const std::string& piece : {Raw(RecordTag::NullMultiple256, uint8_t{2}, RecordTag::MemberReference),
                                     Raw(RecordTag::NullMultiple, 303), longText}) {
        EXPECT_NE(AsText(file).find(piece), std::string::npos);
    }
    const SlimeData read = DecodeSlimeFile(file).record;
    EXPECT_EQ(ToJsonText(read), ToJsonText(record));
    // These compare pointers: a shared record must come back as one object, not as equal copies.
    EXPECT_EQ(read.audioStop, read.audioStart);
    EXPECT_EQ(read.childMaterials[6], read.slimeMat1);
    EXPECT_EQ(read.childMaterials[5], nullptr);
}

TEST_F(SlimeFileTest, OtherWritersMayNameOrderAndOmitAsTheyLike) {
    // Material 5 names string 6 before that string appears. The values follow the root's member
    // list in order, with `novelty` skipped and library 3 taking no member's place; members left
    // out get defaults, such as a fingerRadius of 1.
    const SlimeData record = Decode(
        Raw(RecordTag::Library, 2) + Text("Elsewhere") +             //
        Instance(5, "Toys.MaterialData", {"name"}) + Reference(6) +  //
        Instance(1, "Toys.SlimeData", {"childObject", "novelty", "lightType", "childCount", "slimeMat2"}) +
        Raw(RecordTag::String, 6) + Text("Bead\xFF") +  //
        Instance(7, "Launcher", {"when"}) + Raw(RecordTag::MemberPrimitiveTyped, PrimitiveTag::DateTime, int64_t{1}) +
        Raw(RecordTag::Library, 3) + Text("Other.Engine") +  //
        Instance(-8, "Other.LampKind", {"value__"}) + Raw(RecordTag::MemberPrimitiveTyped, PrimitiveTag::Int32, 2) +
        Raw(RecordTag::MemberPrimitiveTyped, PrimitiveTag::Int32, 12) + Reference(5));
    EXPECT_EQ(record.slimeMat2->name, "Bead\uFFFD");
    EXPECT_EQ(record.lightType, LightType::Point);
    EXPECT_EQ(record.childCount, 12);
    EXPECT_EQ(record.fingerRadius, 1);
    EXPECT_EQ(record.version, CurrentVersionBytes());
    EXPECT_EQ(record.slimeUUID, std::nullopt);
}

TEST_F(SlimeFileTest, HostileStreamsAreRefused) {
    const auto slime = [](const char* member) { return Instance(1, "SlimeData", {member}); };
    const std::string materials = slime("childMaterials") + Raw(RecordTag::ArraySingleObject, 2);
    std::string deep = slime("x");
    // Each object borrows class 1, so its one member holds the next object: 9998 levels in all.
    for (int id = 2; id < 10000; ++id) deep += Raw(RecordTag::ClassWithId, id, 1);
    // Named 1000 times in an array below, this one picture of 100000 bytes would grow to 100
    // million from a file of little more than 100000.
    const std::string heavyMaterial = Instance(3, "MaterialData", {"userTexturePng"}) +
                                      Raw(RecordTag::ArraySinglePrimitive, 4, 100000, PrimitiveTag::Byte) +
                                      std::string(100000, 'x');

    const std::pair<std::string, const char*> cases[] = {
        {"", "missing"},
        {Instance(1, "Launcher", {}), "no SlimeData"},
        {slime("slimeMat1") + Instance(2, "Launcher", {}), "slimeMat1: the object is no MaterialData"},
        {slime("slimeMat1") + Reference(1), "no MaterialData"},
        {slime("slimeMat1") + Reference(9), "missing"},
        {slime("childObject") + Reference(1), "wrong type"},
        {slime("childCount") + Raw(RecordTag::Null), "childCount"},
        {slime("childObject") + Raw(RecordTag::String, 1) + Text("twin"), "two objects"},
        {slime("childObject") + Raw(RecordTag::String, 2) + "\xFF\xFF\xFF\xFF\x07", "cut short"},
        {slime("version") + Raw(RecordTag::ArraySinglePrimitive, 2, INT32_MAX, PrimitiveTag::Byte), "cut short"},
        {slime("version") + Raw(RecordTag::ArraySinglePrimitive, 2, 1, PrimitiveTag::Byte, '\2'), "three numbers"},
        {Raw(RecordTag::ClassWithMembersAndTypes, 1) + Text("SlimeData") + Raw(INT32_MAX), "cut short"},
        {Raw(RecordTag::ClassWithId, 1, 1), "unknown class"},
        {materials + Raw(-1), "negative"},
        {materials + Raw(1, RecordTag::NullMultiple, 2), "more nulls"},
        {materials + Raw(INT32_MAX, RecordTag::NullMultiple, INT32_MAX), "far larger"},
        {materials + Raw(1000) + Repeated(Reference(3), 1000) + heavyMaterial, "far larger"},
        {deep, "too deeply"},
    };
    for (const auto& [records, message] : cases) EXPECT_THAT(ErrorOf([&] { Decode(records); }), HasSubstr(message));
}

TEST_F(SlimeFileTest, AbsurdRecordsAreRefused) {
    // Byte 17 of the picture lies in the width, which a PNG keeps big-endian in bytes 16 to 19, so
    // 0xFF there makes it at least 16711680.
    const std::pair<void (*)(SlimeData&), const char*> cases[] = {
        {[](SlimeData& r) { r.stretchFactor = NAN; }, "stretchFactor is not a finite"},
        {[](SlimeData& r) { r.childMaterials[1]->txScale.y = INFINITY; }, "childMaterials.txScale.y"},
        {[](SlimeData& r) { r.childCount = -1; }, "-1 decorations"},
        {[](SlimeData& r) { r.childCount = 1000000; }, "1000000 decorations"},
        {[](SlimeData& r) { r.childMaterials.assign(1500, r.childMaterials[0]); }, "1500 decoration materials"},
        {[](SlimeData& r) { r.slimeMat1->userTexturePng[17] = 0xFF; }, "too large"},  // Into its width.
        {[](SlimeData& r) { r.lightType = LightType(9); }, "lightType"},
        // It would show as a white slime.
        {[](SlimeData& r) { r.slimeMat1->userTexturePng.clear(); }, "names a painted texture, but holds none"},
        {[](SlimeData& r) { r.childMaterials[1]->mainTx = userTexture; }, "names a painted texture"},
    };
    for (const auto& [spoil, message] : cases) {
        SlimeData record = SampleRecord("painted");
        spoil(record);
        EXPECT_THAT(ErrorOf([&] { DecodeSlimeFile(EncodeSlimeFile(record)); }), HasSubstr(message));
    }
}

TEST_F(SlimeFileTest, EveryShortenedFileIsRefused) {
    const Bytes file = SampleFile("painted");
    // Each length up to 40 is tried and then one in seven; the length that lacks just the last
    // byte is tried apart, since the steps may pass over it.
    for (size_t size = 0; size < file.size(); size += size < 40 ? 1 : 7) {
        EXPECT_THROW(DecodeSlimeFile(ByteView(file).first(size)), Error) << size;
    }
    EXPECT_THROW(DecodeSlimeFile(ByteView(file).first(file.size() - 1)), Error);
}

}  // namespace
}  // namespace vantro
