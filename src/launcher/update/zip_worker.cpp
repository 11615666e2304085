#include "launcher/update/zip_worker.h"

#include <atomic>
#include <exception>
#include <thread>

#include "engine/io/files.h"

namespace vantro {

struct ZipWorker::Extraction {
    Extraction(std::string zipPath, std::shared_ptr<StagedFiles> target,
               std::shared_ptr<const std::set<std::string>> names)
        : zip(std::move(zipPath)), staged(std::move(target)), expected(std::move(names)), thread([this] { Run(); }) {}

    void Run() {
        try {
            staged->Extract(zip, *expected);
        } catch (...) {
            error = std::current_exception();
            DiscardFile(zip);
        }
        running = false;
    }

    std::string zip;
    std::shared_ptr<StagedFiles> staged;
    std::shared_ptr<const std::set<std::string>> expected;
    std::exception_ptr error;
    std::atomic<bool> running = true;
    std::jthread thread;  // Last, so that it starts after the others are made and is joined before they go.
};

Task ZipWorker::UnZip(std::string localfile, std::shared_ptr<StagedFiles> staged,
                      std::shared_ptr<const std::set<std::string>> expected) {
    co_await WaitUntilIdle();
    const auto extraction = std::make_shared<Extraction>(std::move(localfile), std::move(staged), std::move(expected));
    current_ = extraction;
    co_await WaitUntilIdle();
    if (extraction->error) std::rethrow_exception(extraction->error);
}

Task ZipWorker::WaitUntilIdle() {
    while (current_ && current_->running) co_await EndOfFrame();
    current_.reset();
}

}  // namespace vantro
