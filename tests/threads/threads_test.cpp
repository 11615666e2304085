// Each place where two threads meet, with the main one running frames meanwhile. Made for ThreadSanitizer.
#include <atomic>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/zip.h"
#include "engine/java/object_message_channel.h"
#include "engine/reflect/registry.h"
#include "engine/scene/frame.h"
#include "engine/scene/game_object.h"
#include "engine/scene/module.h"
#include "launcher/update/zip_worker.h"
#include "support/paths.h"

namespace vantro {
namespace {

constexpr int fileCount = 8;

// Its method is registered by name, so a message posted to "Listener" and "Hear" reaches it and is
// kept in order of arrival.
struct Listener : Component {
    static void Describe(Description<Listener>& type) {
        type.Name("Listener").Base<Component>();
        type.Method("Hear", [](Listener& self, const std::string& text) { self.heard.push_back(text); });
    }

    std::vector<std::string> heard;
};

// Gives each test a new engine whose writable folder is the temporary one, and collects the log's
// texts. The tests run frames by hand with Step, so the main thread is at work while the others
// are.
class ThreadsTest : public testing::Test {
protected:
    ThreadsTest() {
        engine.emplace();
        engine->Provide<Folders>(folder / "package", folder.Path());
        Service<Log>().AddSink(this, [this](const LogEntry& entry) { log.push_back(entry.text); });
        RegisterScene(Service<Registry>());
        listener = &GameObject::New("Listener").AddComponent<Listener>();
    }

    static void Step() { Service<Frame>().Run(1.0 / 60, false); }

    // Zips eight files of 100,000 bytes, each filled with its own number, and starts to extract
    // them as a task of the listener. The name serves as the zip's file name and as the folder
    // inside it.
    TaskHandle StartUnzipping(const std::string& name, const std::shared_ptr<StagedFiles>& staged) {
        FileSet files;
        for (int i = 0; i < fileCount; ++i) files[fmt::format("{}/{}", name, i)] = Bytes(100'000, i);
        Bytes zip = WriteZip(files);
        // A zip keeps its directory at the end, so half of one cannot be opened.
        if (name == "damaged") zip.resize(zip.size() / 2);
        WriteFile(folder / name, zip);
        auto names = std::make_shared<std::set<std::string>>();
        for (const auto& [path, bytes] : files) names->insert(path);
        return listener->StartTask(Service<ZipWorker>().UnZip(folder / name, staged, names));
    }

    // Steps frames instead of blocking, so the main thread goes on beside the worker.
    static void Finish(const TaskHandle& task) {
        while (task.IsRunning()) Step();
    }

    TemporaryFolder folder;
    std::vector<std::string> log;
    // Declared after the folder and the log, so it is destroyed before them: its sink writes to
    // that log until the end.
    std::optional<Engine> engine;
    // Belongs to the engine's scene, so it must not be used after engine.reset().
    Listener* listener = nullptr;
};

TEST_F(ThreadsTest, TheUnzipWorkerHandsBackItsFilesAndItsError) {
    const auto staged = std::make_shared<StagedFiles>();
    Finish(StartUnzipping("sound", staged));
    EXPECT_EQ(staged->Paths().size(), fileCount);
    staged->Commit();
    EXPECT_EQ(ReadFile(PlaceOf("sound/3")), Bytes(100'000, 3));

    Finish(StartUnzipping("damaged", staged));
    // Exactly one entry, so the first extraction logged nothing. The failed one leaves its zip
    // deleted as well.
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("Cannot open the zip")));
    EXPECT_FALSE(FileExists(folder / "damaged"));
}

TEST_F(ThreadsTest, AnExtractionMayBeAbandonedByItsTaskOrByTheEngine) {
    // A copy, since the service goes away with the engine.
    const std::string writable = Service<Folders>().writable;
    StartUnzipping("stopped", std::make_shared<StagedFiles>()).Stop();
    // Runs to its end to show that the worker still takes work after a stopped task.
    Finish(StartUnzipping("next", std::make_shared<StagedFiles>()));
    StartUnzipping("last", std::make_shared<StagedFiles>());
    // The last extraction may still be under way here.
    engine.reset();
    // The zips were written to this folder too, so neither they nor any staged file may remain,
    // not even those of "next", which were never committed.
    EXPECT_THAT(ListFiles(writable), testing::IsEmpty());
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(ThreadsTest, MessagesOfManyThreadsArriveInEachOnesOrderAndMayOutliveTheEngine) {
    constexpr int senderCount = 4;
    constexpr int messageCount = 500;
    std::atomic<int> finished = 0;
    // Declared after `finished`, so the threads are joined before the counter they use is gone.
    std::vector<std::jthread> senders;
    for (int sender = 0; sender < senderCount; ++sender) {
        // The mailbox is fetched here, on the main thread, and each sender holds its own handle to
        // it, so no sender asks the engine for a service.
        senders.emplace_back([&, sender, box = Service<ObjectMessageChannel>().GetMailbox()](std::stop_token stop) {
            for (int i = 0; i < messageCount; ++i) box->Post({"Listener", "Hear", fmt::format("{} {}", sender, i)});
            ++finished;
            while (!stop.stop_requested()) std::this_thread::yield();
            // Sent once the test asks the threads to stop, so it may fall before, during or after
            // the end of the engine.
            box->Post({"Listener", "Hear", "too late"});
        });
    }
    while (finished < senderCount) Step();
    // Messages posted after the last frame took its share need one more frame to arrive.
    Step();

    int next[senderCount] = {};
    // "2 17" is message 17 of sender 2 and must match next[2], which then becomes 18. Reading the
    // sender from one character limits senderCount to 10.
    for (const std::string& text : listener->heard) EXPECT_EQ(std::stoi(text.substr(2)), next[text[0] - '0']++);
    // Each sender's count must reach 500, so a message lost at the end shows up too.
    EXPECT_THAT(next, testing::Each(messageCount));
    for (std::jthread& sender : senders) sender.request_stop();
    engine.reset();
}

}  // namespace
}  // namespace vantro
