/*
 * Streams a GET's body into a file and settles the outcome once a poll finds the request ended.
 * The request's callbacks pass each piece to the downloader, which counts the bytes, holds to the
 * limit and remembers a write error. Conclude then joins two verdicts, the response's and the
 * file's, and drops the request. The callbacks hold `this`, so the object must stay where it was
 * built.
 */
#include "launcher/download/single_streaming_web_request.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "core/util/util_files.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/io/file_error.h"

namespace vantro {

SingleStreamingDownloader::SingleStreamingDownloader(const std::string& path, int64_t total, int64_t mostBytes)
    : disk_(TheDisk()), total_(total), mostBytes_(mostBytes) {
    DeleteFile(path);
    file_ = disk_.Create(path);
    if (!file_) throw FileError(errno, fmt::format("Cannot write {}: {}", path, std::strerror(errno)));
    // The pieces come from the request's own buffer of 64 KiB; a second one would only split each write in two.
    std::setvbuf(file_, nullptr, _IONBF, 0);
}

void SingleStreamingDownloader::Close() {
    if (file_) disk_.Close(std::exchange(file_, nullptr));
}

bool SingleStreamingDownloader::ReceiveData(ByteView piece) {
    if (!file_ || piece.empty()) return false;
    // Tested before the write, so a piece over the limit is refused whole: with a limit of 100 and
    // 90 received, 20 more are turned away and the count stays at 90, while 10 more pass.
    wasTooLong_ = mostBytes_ > 0 && receivedLen_ + std::ssize(piece) > mostBytes_;
    if (wasTooLong_) return false;
    if (!disk_.Write(file_, piece)) {
        writeError_ = errno;
        return false;
    }
    receivedLen_ += std::ssize(piece);
    return true;
}

bool SingleStreamingDownloader::CompleteContent() {
    complete_ = file_ && disk_.Close(std::exchange(file_, nullptr));
    if (!complete_ && writeError_ == 0) writeError_ = errno;
    return complete_;
}

float SingleStreamingDownloader::Progress() const {
    if (complete_) return 1;
    return total_ > 0 ? Clamp01(static_cast<float>(receivedLen_) / static_cast<float>(total_)) : 0;
}

SingleStreamingWebRequest::SingleStreamingWebRequest(std::string webUrl, const std::string& localFile,
                                                     int64_t totalSize, int64_t mostBytes)
    : downloader_(localFile, totalSize, mostBytes) {
    UrlOptions options = DownloadOptions();
    options.onLength = [this](int64_t length) { downloader_.ReceiveContentLength(length); };
    options.onData = [this](ByteView piece) { return downloader_.ReceiveData(piece); };
    request_.emplace(std::move(webUrl), std::move(options));
}

bool SingleStreamingWebRequest::KeepWaiting() {
    // Conclude empties `request_`, so this same poll still reports progress, 1 after a success,
    // and then returns false.
    if (request_ && request_->Poll()) Conclude();
    if (OnProgress) OnProgress(Progress());
    return request_.has_value();
}

void SingleStreamingWebRequest::Conclude() {
    // The file is completed only after a good response; otherwise `complete_` stays false and
    // Dispose closes the file.
    isError_ = !HasSucceeded(*request_) || !downloader_.CompleteContent();
    if (isError_) LogError("SingleStreamingWebRequest fail:{}", request_->Url());
    Dispose();
}

void SingleStreamingWebRequest::Dispose() {
    downloader_.Close();
    request_.reset();
}

}  // namespace vantro
