// A GET of a body of any size straight into a file. What a failed one has written is for its owner to delete.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/io/disk.h"
#include "launcher/download/waitable.h"

namespace vantro {

// The receiving end: writes each piece as it comes, and counts. What it writes is not flushed: whoever keeps the file
// moves it into place, which does.
class SingleStreamingDownloader {
public:
    // Replaces the file. Raises a `FileError` if it cannot be made. A body of more than `mostBytes` stops there and
    // fails; 0 lets any length through.
    SingleStreamingDownloader(const std::string& path, int64_t total, int64_t mostBytes = 0);
    SingleStreamingDownloader(const SingleStreamingDownloader&) = delete;
    SingleStreamingDownloader& operator=(const SingleStreamingDownloader&) = delete;
    ~SingleStreamingDownloader() { Close(); }

    void ReceiveContentLength(int64_t length) { total_ = length; }
    bool ReceiveData(ByteView piece);
    // Closes the file. False when its last bytes could not be written.
    bool CompleteContent();
    void Close();

    float Progress() const;
    bool WasTooLong() const { return wasTooLong_; }
    // The `errno` of a write that failed, or 0.
    int WriteError() const { return writeError_; }

private:
    Disk& disk_;
    FILE* file_ = nullptr;
    int64_t total_;  // 0 while unknown.
    int64_t mostBytes_;
    int64_t receivedLen_ = 0;
    bool wasTooLong_ = false;
    bool complete_ = false;
    int writeError_ = 0;
};

class SingleStreamingWebRequest : public BaseCustomWebRequest {
public:
    // `totalSize` serves the progress when the server announces no length. A body longer than `mostBytes`, unless that
    // is 0, fails.
    SingleStreamingWebRequest(std::string webUrl, const std::string& localFile, int64_t totalSize,
                              int64_t mostBytes = 0);

    bool KeepWaiting() override;
    float Progress() const override { return downloader_.Progress(); }
    // The `errno` of a write to the file that failed, or 0: the disk's fault, not the server's.
    int WriteError() const { return downloader_.WriteError(); }
    bool WasTooLong() const { return downloader_.WasTooLong(); }
    void Dispose() override;

private:
    void Conclude();

    SingleStreamingDownloader downloader_;
    std::optional<UrlRequest> request_;
};

}  // namespace vantro
