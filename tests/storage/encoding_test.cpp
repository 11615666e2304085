/*
 * Pins down the exact results of the text and byte helpers: digests, UTF-8, Base64, identifiers,
 * query strings, CSV and JSON. Each test stands alone and compares small inputs with literal
 * outputs, including broken input, which is either repaired or refused with an error that names
 * the format. Helpers that scripts use are called through Lua.
 */
#include "engine/base/encoding.h"

#include "core/util/csv.h"
#include "core/util/json_helper.h"
#include "core/util/text_codes.h"
#include "engine/base/digest.h"
#include "engine/base/guid.h"
#include "support/lua.h"

namespace vantro {
namespace {

using EncodingTest = EngineTest;

TEST_F(EncodingTest, DigestsMatchTheirPublishedValues) {
    EXPECT_EQ(Md5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(GetHashStr("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");

    Digest digest(Digest::Algorithm::Md5);
    // The second round shows that Finish leaves the digest ready for a new message. The pieces add
    // up to "abc", and the empty one changes nothing.
    for (int round = 0; round < 2; ++round) {
        for (const char* piece : {"a", "", "bc"}) digest.Add(AsBytes(piece));
        EXPECT_EQ(digest.Finish(), "900150983cd24fb0d6963f7d28e17f72");
    }
}

TEST_F(EncodingTest, BrokenUtf8BecomesMarksAndSparesItsNeighbours) {
    // A sequence that begins well and breaks off costs one mark, as E5 8F does before "!". Bytes
    // that can never form a character cost one mark each: A0 may not follow ED, so ED A0 80 gives
    // three.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"aé史😀", U"aé史😀"},
        {"\xE5\x8F!", U"\uFFFD!"},                          // Cut short.
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // An overlong "/".
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // A surrogate.
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // Past the last character.
        {"x\xF0\x9F", U"x\uFFFD"},
    };
    for (const auto& [text, characters] : cases) EXPECT_TRUE(DecodeUtf8(text) == characters) << ToHex(AsBytes(text));
    EXPECT_EQ(ToValidUtf8("aé史😀\xFF"), "aé史😀\uFFFD");
}

// The variants differ in two ways. NoSlash only swaps "/" for "_" and keeps the padding, while
// UriSafe also swaps "+" for "-" and drops the padding: bytes 251 and 255 are "+/8=" in plain
// Base64 and "-_8" here.
TEST_F(EncodingTest, Base64Variants) {
    RunLua(R"(
        assert(GameUtils.Base64Encode("???") == "Pz8/" and GameUtils.Base64Decode("Pj8=\r\n") == ">?")
        assert(GameUtils.Base64NoSlashEncode(">?") == "Pj8=" and GameUtils.Base64NoSlashEncode("???") == "Pz8_")
        assert(GameUtils.Base64NoSlashDecode("Pz8_") == "???")
        assert(GameUtils.Base64UriSafeEncode("\251\255") == "-_8")
        for _, bytes in ipairs({"", "\0", "\251\255", "\255\0\254"}) do
            assert(GameUtils.Base64UriSafeDecode(GameUtils.Base64UriSafeEncode(bytes)) == bytes)
        end)");
    // Plain decoding wants whole groups of four, padding only at the very end and no characters of
    // the other variants.
    for (const char* bad : {"A", "AAA", "A===", "AA=A", "=AAA", "AA==AAAA", "AAA-", "AA*A"}) {
        EXPECT_THAT(ErrorOf([&] { FromBase64(bad); }), HasSubstr("Base64")) << bad;
    }
    // Missing padding is allowed here, but a fifth character alone holds 6 bits, too few for a
    // byte.
    EXPECT_THAT(LuaError("GameUtils.Base64UriSafeDecode('AAAAA')"), HasSubstr("Base64"));
}

TEST_F(EncodingTest, IdentifiersDifferWhateverTheSeed) {
    const std::string first = CreateSlimeUUID();
    // A restart must not make the generator repeat itself.
    Restart();
    EXPECT_NE(CreateSlimeUUID(), first);
    EXPECT_THAT(first, testing::MatchesRegex("[A-Za-z0-9_-]{22}"));
    EXPECT_THAT(Guid::New().ToString(), testing::MatchesRegex(".{8}-.{4}-4.{3}-[89ab].{3}-.{12}"));
}

TEST_F(EncodingTest, QueriesAndNames) {
    using Query = std::map<std::string, std::string>;
    // The last "v" wins and its value ends at the second "=". "%2B" becomes "+" and then a space,
    // the broken escape "5%" stays, the "?" inside a value vanishes, and the part after "#" is
    // ignored.
    EXPECT_EQ(GetUriQueryParams("https://a.b/slime?d=a%2Bb&v=1&x&v=2.1.0=z&%E5%8F%B2=5%&q=a?b#d=no"),
              (Query{{"d", "a b"}, {"v", "2.1.0"}, {"x", ""}, {"史", "5%"}, {"q", "ab"}}));
    // Without a query the result is one empty pair, not an empty map.
    EXPECT_EQ(GetUriQueryParams("https://a.b/slime"), (Query{{"", ""}}));
    EXPECT_EQ(CleanObjName(" Slime (Clone) (Instance)"), "Slime");
    EXPECT_EQ(CleanObjName("Plain name\t"), "Plain name");
}

TEST_F(EncodingTest, CsvRows) {
    // A row ends at "\r\n" or a lone "\r", but a lone "\n" belongs to the cell. Quotes count only
    // at the start of a cell, and text after the closing quote is joined on: "c\r\n"d gives
    // c\r\nd. A line end at the end of the text opens no further row.
    const std::pair<const char*, std::vector<CSV::Row>> cases[] = {
        {"a,\"b,c\",d\r\ne", {{"a", "b,c", "d"}, {"e"}}},
        {"x,", {{"x", ""}}},
        {"\r\n", {{""}}},
        {"\"a\"\"b\"", {{"a\"b"}}},
        {"a\"b,\"c\r\n\"d\r", {{"a\"b", "c\r\nd"}}},
        {"a,b\nc", {{"a", "b\nc"}}},
        {"", {}},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(CSV::Decode(text), rows) << text;
    RunLua("assert(CSV.Decode(nil) == nil and CSV.Decode('a,b\\rc')[2][1] == 'c')");
}

TEST_F(EncodingTest, ABareJsonArrayIsRead) {
    // Fields absent from the JSON stay 0.
    EXPECT_THAT(JsonHelper::getJsonArray<Vector2>(R"([{"x": 1}, {"y": 2}])"),
                ElementsAre(Vector2(1, 0), Vector2(0, 2)));
    EXPECT_THAT(ErrorOf([] { JsonHelper::getJsonArray<Vector2>("[{"); }), HasSubstr("JSON"));
}

}  // namespace
}  // namespace vantro
