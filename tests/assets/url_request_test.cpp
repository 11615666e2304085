/*
 * Exercises requests for local files, for the Android package and for pages of a small HTTP server
 * run by the test. Most tests fill in the server's pages, start a request, poll it to its end and
 * look at its text, status or error. A failed request reports through its own state and does not
 * throw, which is why bad URLs and faulty servers can be checked like good ones.
 */
#include "engine/io/url_request.h"

#include "engine/base/profile.h"
#include "engine/graphics/bitmap.h"
#include "engine/io/files.h"
#include "support/http_server.h"
#include "support/lua.h"
#include "support/scratch_package.h"

namespace vantro {
namespace {

class UrlRequestTest : public EngineTest {
protected:
    // Polls without a limit of its own, so a request to a server that hangs needs a timeout or a
    // stall limit in its options.
    static std::unique_ptr<UrlRequest> Get(const std::string& url, UrlOptions options = {}) {
        auto request = std::make_unique<UrlRequest>(url, std::move(options));
        while (!request->Poll()) std::this_thread::yield();
        return request;
    }

    ScratchPackage package;
    std::map<std::string, HttpResponse> pages;
    // Declared after `pages` and therefore destroyed before it, as its handler reads them. A page
    // must be entered before it is requested, since at() throws for an unknown target.
    HttpServer server{[this](const HttpRequest& request) { return pages.at(request.target); }};
};

TEST_F(UrlRequestTest, ReadsFilesByEveryFormOfTheirUrl) {
    package.Write("a b/100%25.txt", "\xEF\xBB\xBFhello");
    for (const std::string prefix : {"", "file://", "File://", "file:///"}) {
        // The file's name really contains "%25": the URL is used as it stands, without decoding.
        // Text() drops the byte order mark.
        EXPECT_EQ(Get(prefix + package / "a b/100%25.txt")->Text(), "hello") << prefix;
    }
    // A missing file, a folder, an unsupported scheme and an empty URL.
    for (const std::string& url : {package / "missing", package / "a b", std::string("ftp://host/x"), std::string()}) {
        EXPECT_TRUE(Get(url)->Failed()) << url;
    }
}

TEST_F(UrlRequestTest, IsTheOnlyWayIntoThePackageOnAndroid) {
    Service<Profile>().platform = Platform::Android;
    package.Write("config.json", "{}");
    WriteTextFile(dataFolder / "secret", "outside");
    EXPECT_EQ(PackagedPath(), "jar:file://" + package.Path() + "!/assets");
    // The path leads into an archive, where ordinary file functions find nothing.
    EXPECT_FALSE(FileExists(PackagedPath() + "/config.json"));
    EXPECT_EQ(Get(PackagedPath() + "/config.json")->Text(), "{}");
    // The file exists, so the failure comes from the path's leaving the package.
    EXPECT_TRUE(Get(PackagedPath() + "/../../../../.." + dataFolder / "secret")->Failed());
}

TEST_F(UrlRequestTest, SendsItsHeadersAndFollowsARedirection) {
    // The key holds "%2F" undecoded, so the redirection is only found if the request sends the
    // path unchanged.
    pages["/a%2Fb?ran=1"] = {.status = 302, .body = "moved", .headers = {{"Location", "/new"}}};
    pages["/new"] = {.body = "here"};
    // A header with an empty value must be sent, not dropped.
    const auto request = Get(server.Url() + "a%2Fb?ran=1", {.headers = {{"Accept-Encoding", ""}, {"X-Kind", "test"}}});
    EXPECT_EQ(request->Text(), "here");
    // The status is that of the page finally reached, not the 302 before it.
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Progress(), 1);
    EXPECT_THAT(server.Requests().at(0).headers,
                testing::IsSupersetOf({testing::Pair("Accept-Encoding", ""), testing::Pair("X-Kind", "test")}));
}

TEST_F(UrlRequestTest, EveryFaultOfAServerIsAFailureWithoutABody) {
    constexpr float moment = 0.2f;
    struct Case {
        HttpResponse response;
        int status;
        const char* message;
        UrlOptions options;
    };
    // The server announces the whole body even if it sends less: "cut short" has 9 bytes, 3
    // arrive, and the error names the missing 6. The status stays 0 when no reply came. A
    // redirection may not lead to a local file, nor circle back to its own page for ever. A
    // receiver may refuse data by returning false or by throwing, and the thrown text becomes the
    // error.
    const Case cases[] = {
        {{.status = 404, .body = "sorry"}, 404, "404"},
        {{.body = "cut short", .sendOnly = 3}, 200, "6 bytes"},
        {{.status = HttpResponse::none}, 0, "Empty reply"},
        {{.status = HttpResponse::none, .hang = true}, 0, "timed out", {.timeout = moment}},
        {{.body = "stalls", .sendOnly = 3, .hang = true}, 200, "stopped answering", {.stallLimit = moment}},
        {{.status = 302, .headers = {{"Location", "file://" + SourcePath("CMakeLists.txt")}}}, 302, "Protocol"},
        {{.status = 302, .headers = {{"Location", "/page"}}}, 302, "redirects"},
        {{.body = "unwanted"}, 200, "refused", {.onData = [](ByteView) { return false; }}},
        {{.body = "unwritable"}, 200, "disk full", {.onData = [](ByteView) -> bool { throw Error("disk full"); }}},
    };
    for (const Case& fault : cases) {
        const HttpServer faulty([&](const HttpRequest&) { return fault.response; });
        const auto request = Get(faulty.Url() + "page", fault.options);
        EXPECT_THAT(request->ErrorText(), HasSubstr(fault.message));
        EXPECT_EQ(request->Status(), fault.status) << fault.message;
        // Bytes that arrived before the fault are not handed out.
        EXPECT_THAT(request->Data(), IsEmpty()) << fault.message;
    }
}

TEST_F(UrlRequestTest, StreamsABodyWhileAnotherRequestHangs) {
    std::string body(3 << 20, 0);
    // Marks every thousandth byte with a changing value, so that lost or swapped pieces show in
    // the 3 MiB body.
    for (size_t i = 0; i < body.size(); i += 1000) body[i] = static_cast<char>(i / 1000);
    pages["/large"] = {.body = body};
    pages["/half"] = {.body = "12345678", .sendOnly = 4, .hang = true};

    UrlRequest hanging(server.Url() + "half");
    while (hanging.Progress() == 0) ASSERT_FALSE(hanging.Poll());
    // 4 of the 8 announced bytes have come, and no more will.
    EXPECT_EQ(hanging.Progress(), 0.5f);

    std::string received;
    int64_t announced = 0;
    const auto take = [&](ByteView piece) {
        received += AsText(piece);
        // Refuses any piece that comes before the length, which makes a wrong order fail the
        // request.
        return announced > 0;
    };
    const auto request = Get(server.Url() + "large", {.onLength = [&](int64_t n) { announced = n; }, .onData = take});
    EXPECT_EQ(request->ErrorText(), "");
    EXPECT_TRUE(received == body);
    EXPECT_EQ(announced, std::ssize(body));
    // A body given to onData piece by piece is not stored as well.
    EXPECT_THAT(request->Data(), IsEmpty());
    EXPECT_FALSE(hanging.Poll());
}

TEST_F(UrlRequestTest, AScriptReadsTheBodyAsATexture) {
    WriteFile(package / "a.png", EncodePng({3, 2}));
    SetGlobal("path", package / "a.png");
    EXPECT_EQ(Eval<int>("GameUtils.ReadWWWFromFile(path).texture.width"), 3);
    // A failed read gives the script an object with an error and no texture, not a Lua error.
    RunLua("local lost = GameUtils.ReadWWWFromFile(path .. 'x') assert(lost.error and lost.texture == nil)");
}

TEST_F(UrlRequestTest, AScriptMayHoldOneUntilTheEngineEnds) {
    pages["/hang"] = {.status = HttpResponse::none, .hang = true};
    SetGlobal("url", server.Url() + "hang");
    RunLua("request = VantroEngine.UrlRequest.New(url) assert(not request.isDone and request.error == nil)");
    // The global still holds the unfinished request here, so the restart has to end it without
    // waiting for an answer.
    Restart();
}

}  // namespace
}  // namespace vantro
