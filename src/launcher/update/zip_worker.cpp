#include "launcher/update/zip_worker.h"

#include <atomic>
#include <exception>
#include <thread>

#include "engine/io/files.h"

namespace vantro {

struct ZipWorker::Job {
    explicit Job(std::function<void()> toDo) : work(std::move(toDo)), thread([this] { Run(); }) {}

    void Run() {
        try {
            work();
        } catch (...) {
            error = std::current_exception();
        }
        running = false;
    }

    std::function<void()> work;
    std::exception_ptr error;
    std::atomic<bool> running = true;
    std::jthread thread;  // Last, so that it starts after the others are made and is joined before they go.
};

Task ZipWorker::Run(std::function<void()> work) {
    co_await WaitUntilIdle();
    const auto job = std::make_shared<Job>(std::move(work));
    current_ = job;
    co_await WaitUntilIdle();
    if (job->error) std::rethrow_exception(job->error);
}

Task ZipWorker::UnZip(std::string localfile, std::shared_ptr<StagedFiles> staged,
                      std::shared_ptr<const std::set<std::string>> expected) {
    std::function<void()> extraction = [localfile, staged, expected] {
        try {
            staged->Extract(localfile, *expected);
        } catch (...) {
            DiscardFile(localfile);
            throw;
        }
    };
    co_await Run(std::move(extraction));
}

Task ZipWorker::WaitUntilIdle() {
    while (current_ && current_->running) co_await EndOfFrame();
    current_.reset();
}

}  // namespace vantro
