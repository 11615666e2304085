// The HTTP side of a `UrlRequest`. All transfers of a run share one pool, so connections are reused and pumping one
// moves them all.
#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <string>

#include <curl/curl.h>

namespace vantro {

class UrlRequest;

class HttpTransfer {
public:
    explicit HttpTransfer(UrlRequest& request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    // Takes what the network has ready, for a small part of a frame at most, and ends the requests that are over.
    void Pump();
    int Status() const;

private:
    struct Pool;
    using WallClock = std::chrono::steady_clock;

    static size_t OnBody(char* data, size_t, size_t size, void* self);

    void Configure();
    void Receive(const char* data, size_t size);
    void FinishEnded();
    void Finish(std::string error);
    std::string ErrorTextOf(CURLcode result) const;
    bool HasStalled() const;

    UrlRequest& request_;
    std::shared_ptr<Pool> pool_;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, &curl_slist_free_all};
    std::array<char, CURL_ERROR_SIZE> curlError_{};
    std::unique_ptr<CURL, void (*)(CURL*)> easy_{nullptr, &curl_easy_cleanup};
    std::string receiverError_;
    WallClock::time_point lastHeard_ = WallClock::now();
};

}  // namespace vantro
