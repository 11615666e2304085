// A GET of a small body into memory. It starts when it is made.
#pragma once

#include <optional>
#include <string>

#include "launcher/download/waitable.h"

namespace vantro {

class SimpleDownload : public BaseDownloader {
public:
    explicit SimpleDownload(std::string url) : request_(std::in_place, std::move(url), DownloadOptions()) {}

    bool KeepWaiting() override {
        if (request_ && !request_->Poll()) return true;
        isError_ = !request_ || !HasSucceeded(*request_);
        return false;
    }
    void Dispose() override { request_.reset(); }

    ByteView Data() const { return request_ ? ByteView(request_->Data()) : ByteView(); }
    // The response's status once it has ended, or 0.
    int Status() const { return request_ ? request_->Status() : 0; }

private:
    std::optional<UrlRequest> request_;
};

}  // namespace vantro
