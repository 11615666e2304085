#include "launcher/update/fetched_list.h"

#include <memory>
#include <optional>

#include "engine/io/files.h"
#include "launcher/update/data_folder_owners.h"

namespace vantro {
namespace {

// Shared with the worker, which may outlive the task that waits for it.
struct Reading {
    std::string app;
    std::string body;
    std::optional<SideFile> proof;
    DataFolderOwners owners;  // Made on the main thread; its checks touch nothing of the engine.
    FetchedList list;

    void Run() {
        if (proof && !proof->Proves(AsBytes(body))) throw Error("The list of \"{}\" did not come whole", app);
        list.text = TextOfFile(AsBytes(body));
        list.files = ParseFileList(list.text);
        owners.RequireMayList(app, list.files);
    }
};

}  // namespace

Task FetchList(const UpdateJob& job, ZipWorker& worker, FetchedList& list) {
    const auto reading = std::make_shared<Reading>();
    reading->app = job.app;
    co_await job.FetchFileList(reading->body, reading->proof);
    std::function<void()> read = [reading] { reading->Run(); };
    co_await worker.Run(std::move(read));
    list = std::move(reading->list);
}

}  // namespace vantro
