#include "launcher/update/zip_worker.h"

#include <atomic>
#include <exception>
#include <thread>

#include "engine/io/files.h"

namespace vantro {

struct ZipWorker::Extraction {
    Extraction(std::string zipPath, std::shared_ptr<StagedFiles> target, std::function<bool(const std::string&)> filter)
        : zip(std::move(zipPath)), staged(std::move(target)), mayHold(std::move(filter)), thread([this] { Run(); }) {}

    void Run() {
        try {
            staged->Extract(zip, mayHold);
        } catch (...) {
            error = std::current_exception();
            DiscardFile(zip);
        }
        running = false;
    }

    std::string zip;
    std::shared_ptr<StagedFiles> staged;
    std::function<bool(const std::string&)> mayHold;
    std::exception_ptr error;
    std::atomic<bool> running = true;
    std::jthread thread;  // Last, so that it starts after the others are made and is joined before they go.
};

Task ZipWorker::UnZip(std::string localfile, std::shared_ptr<StagedFiles> staged,
                      std::function<bool(const std::string&)> mayHold) {
    co_await WaitUntilIdle();
    const auto extraction = std::make_shared<Extraction>(std::move(localfile), std::move(staged), std::move(mayHold));
    current_ = extraction;
    co_await WaitUntilIdle();
    if (extraction->error) std::rethrow_exception(extraction->error);
}

Task ZipWorker::WaitUntilIdle() {
    while (current_ && current_->running) co_await EndOfFrame();
    current_.reset();
}

}  // namespace vantro
