/*
 * Downloads from a local server that answers well, wrongly or not at all, and checks what lands on
 * disk and what is reported. The path of a request picks the behaviour in Answer. Load goes
 * through the queue, which starts its items frame by frame, while the later tests run a single
 * request directly to see its progress and its end.
 */
#include "engine/io/files.h"
#include "engine/scene/scene_file.h"
#include "launcher/download/download_single_files.h"
#include "launcher/download/single_streaming_web_request.h"
#include "support/engine_test.h"
#include "support/http_server.h"

namespace vantro {
namespace {

using Queue = DownloadSingleFiles;
using namespace std::chrono_literals;

class DownloadTest : public EngineTest {
protected:
    // "/silent" gives not even a status, "/half" stops after two of its four bytes, and "/trickle"
    // keeps sending but very slowly. Any other path gets "body", with its length announced except
    // for "/endless".
    static HttpResponse Answer(const HttpRequest& request) {
        if (request.target == "/missing") return {.status = 404, .body = "sorry"};
        if (request.target == "/partial") return {.status = 206, .body = "so"};
        if (request.target == "/silent") return {.status = HttpResponse::none, .hang = true};
        if (request.target == "/half") return {.body = "body", .announceLength = false, .sendOnly = 2, .hang = true};
        if (request.target == "/trickle") return {.body = std::string(1 << 20, 't'), .pace = {{1, 50ms}}};
        return {.body = "body", .announceLength = request.target != "/endless"};
    }

    // Gives what the group reported, once the queue is empty.
    std::vector<std::string> Load(const std::vector<std::string>& names) {
        Queue::Assets assets;
        for (const std::string& name : names) assets.push_back({server.Url() + name, dataFolder / ("in/" + name)});
        std::vector<std::string> heard;
        Queue::Instance().LoadGroup(
            assets, [&](auto&) { heard.emplace_back("loaded"); }, [&](auto&) { heard.emplace_back("failed"); },
            [&](auto&, float share) { heard.push_back(fmt::format("{}", share)); });
        // Steps before it first looks, because nothing runs until a frame has passed and the queue
        // would seem empty at once.
        do {
            Step();
        } while (Running() > 0);
        return heard;
    }

    // Each running download is a child of the queue's object. Items that still wait are not
    // counted.
    static int Running() { return Queue::Instance().GetTransform().ChildCount(); }

    HttpServer server{Answer};
};

TEST_F(DownloadTest, AGroupReportsOneEndAndAFailedItemFreesItsSlot) {
    // A limit of 0 must not stop the queue: the groups below still load.
    AddSceneObjects(R"({"objects": [{"components": [{"type": "DownloadSingleFiles", "maxLoadingCount": 0}]}]})");
    CreateFolder(dataFolder / "in/folder");
    EXPECT_THAT(Load({}), IsEmpty());
    EXPECT_THAT(Load({"a", "b", "c", "d"}), ElementsAre("0.25", "0.5", "0.75", "1", "loaded"));
    // Two items fail but the group says so once. Both count as finished in the share, so e and f
    // bring it to 3/4 and 4/4, and "loaded" is not reported.
    EXPECT_THAT(Load({"missing", "partial", "e", "f"}), ElementsAre("failed", "0.75", "1"));
    // A folder stands where the file should go, so the download fails although the server answers
    // well.
    EXPECT_THAT(Load({"folder"}), ElementsAre("failed"));
    EXPECT_THAT(ListFiles(dataFolder / "in"), ElementsAre("a", "b", "c", "d", "e", "f"));
    EXPECT_EQ(ReadTextFile(dataFolder / "in/f"), "body");
    // An empty value asks for the body without compression, so the bytes that arrive can be
    // measured against the announced length.
    EXPECT_EQ(server.Requests().front().headers.at("Accept-Encoding"), "");
}

TEST_F(DownloadTest, OneStartsEachFrameAndTenRunAtMost) {
    AddSceneObjects(R"({"objects": [{"components": [{"type": "DownloadSingleFiles", "maxLoadingCount": 50}]}]})");
    // None of these ever ends, so the number running can only grow.
    for (int i = 0; i < 25; ++i) Queue::Instance().LoadAsset({server.Url() + "silent", dataFolder / "never"});
    for (int frame = 1; frame < 15; ++frame) {
        Step();
        // One more each frame, 3 in the third, up to 10 and no further, although the scene asks
        // for 50.
        EXPECT_EQ(Running(), std::min(frame, 10));
    }
    Queue::Instance().DisposeAll();
    // Fifteen items were still waiting. They must be dropped too, or these frames would start
    // them.
    Step(2);
    EXPECT_EQ(Running(), 0);
}

TEST_F(DownloadTest, AStreamReportsItsProgressAndHowItEnded) {
    const std::pair<std::string, bool> cases[] = {{"plain", false},  {"endless", false}, {"missing", true},
                                                  {"partial", true}, {"silent", true},   {"trickle", true}};
    for (const auto& [name, fails] : cases) {
        SCOPED_TRACE(name);
        // Only the limit that a case is about is short. The other stays at 60 seconds, so it is
        // clear which one ended the request.
        Service<DownloadLimits>() = {.stall = name == "silent" ? 0.05f : 60, .slowTime = name == "trickle" ? 1.0f : 60};
        // Longer than the new body, so that a write over it that did not cut it short would leave
        // a tail and be noticed.
        WriteTextFile(dataFolder / "file", "an older and longer file");
        SingleStreamingWebRequest request(server.Url() + name, dataFolder / "file", 0);
        float progress = -1;
        request.OnProgress = [&](float share) { progress = share; };
        WaitFor(request).RunToEnd();
        EXPECT_EQ(request.IsError(), fails);
        EXPECT_EQ(ReadTextFile(dataFolder / "file") == "body", !fails);
        // Even without an announced length a download that succeeds ends at 1.
        EXPECT_TRUE(fails || progress == 1);
    }
}

TEST_F(DownloadTest, WithoutAnAnnouncedLengthTheProgressGoesByTheHint) {
    for (const auto& [sizeHint, progress] : {std::pair(0, 0.0f), std::pair(8, 0.25f)}) {
        // Two bytes have arrived when the loop ends. Against a hint of 8 that is 0.25, and with no
        // hint there is nothing to measure by, so the progress stays 0.
        SingleStreamingWebRequest request(server.Url() + "half", dataFolder / "file", sizeHint);
        while (ReadTextFile(dataFolder / "file") != "bo") ASSERT_TRUE(request.KeepWaiting());
        EXPECT_EQ(request.Progress(), progress);
    }
}

}  // namespace
}  // namespace vantro
