/*
 * Runs requests on libcurl's multi interface without a thread of its own. A `Pump` of one transfer
 * drives the whole pool: curl hands body bytes to `OnBody`, which passes them to the transfer they
 * belong to and so to its `UrlRequest`. `FinishEnded` then collects the transfers that are over
 * and finds each owner by the pointer stored in its handle. The pool's byte count tells `Pump`
 * whether another round is worth it.
 */
#include "engine/io/http_transfer.h"

#include <cstdlib>

#include "engine/base/encoding.h"
#include "engine/base/engine.h"
#include "engine/base/math.h"
#include "engine/io/url_request.h"

namespace vantro {
namespace {

constexpr std::chrono::milliseconds pumpBudget(8);
constexpr long bufferSize = 64 << 10;
constexpr long mostRedirections = 8;
constexpr char protocols[] = "http,https";  // A server must not be able to redirect to a file of ours.

}  // namespace

// Shared by the engine and the transfers, as a script may hold a request until the engine's very end.
struct HttpTransfer::Pool {
    // The service has one share of the pool and each transfer another, so the multi handle
    // outlives every transfer that must still be removed from it.
    struct Holder {
        std::shared_ptr<Pool> pool = std::make_shared<Pool>();
    };

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{nullptr, &curl_multi_cleanup};
    size_t bytesReceived = 0;

    Pool() {
        // The library must be set up before its first handle is made.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi.reset(curl_multi_init());
    }
};

HttpTransfer::HttpTransfer(UrlRequest& request) : request_(request), pool_(Service<Pool::Holder>().pool) {
    easy_.reset(curl_easy_init());
    Configure();
    if (curl_multi_add_handle(pool_->multi.get(), easy_.get()) != CURLM_OK) request_.Finish("Cannot start a request");
}

HttpTransfer::~HttpTransfer() {
    // Runs before the members go. Of those, `easy_` goes before the header list and error buffer
    // it points to, and `pool_` goes last.
    curl_multi_remove_handle(pool_->multi.get(), easy_.get());
}

void HttpTransfer::Configure() {
    for (const auto& [name, value] : request_.options_.headers) {
        // After a colon, an empty value would leave the header out.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        // Appending returns the list's head, which may be the one passed in. Without `release`,
        // `reset` would free the list that it is given.
        headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    }
    // `curl_easy_setopt` is variadic and converts nothing, so numbers must arrive as `long`. Curl
    // copies the strings, but keeps the pointers to the headers, the error buffer and `this`.
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); };
    set(CURLOPT_URL, request_.url_.c_str());
    set(CURLOPT_HTTPHEADER, headers_.get());
    set(CURLOPT_PROTOCOLS_STR, protocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, ToLowerAscii(request_.url_).starts_with("https") ? "https" : protocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, mostRedirections);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    // The usual way to trust an authority of one's own, which the library leaves to the program.
    if (const char* authorities = std::getenv("SSL_CERT_FILE"); authorities && *authorities != '\0') {
        set(CURLOPT_CAINFO, authorities);
    }
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_TIMEOUT_MS, long{CeilToInt(request_.options_.timeout * 1000)});
    // Curl needs both values for this check. The time is in whole seconds and is rounded up, as
    // half a second cut to 0 would turn the check off.
    if (const UrlOptions& options = request_.options_; options.slowSpeed > 0 && options.slowLimit > 0) {
        set(CURLOPT_LOW_SPEED_LIMIT, long{options.slowSpeed});
        set(CURLOPT_LOW_SPEED_TIME, long{CeilToInt(options.slowLimit)});
    }
    set(CURLOPT_BUFFERSIZE, bufferSize);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // Dropping a request does not wait for its name look-up.
    set(CURLOPT_ERRORBUFFER, curlError_.data());
    set(CURLOPT_WRITEFUNCTION, &OnBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_PRIVATE, this);
}

int HttpTransfer::Status() const {
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

void HttpTransfer::Pump() {
    // One round a frame would tie the speed of a download to the frame rate.
    const WallClock::time_point deadline = WallClock::now() + pumpBudget;
    size_t before = 0;
    // At least one round runs. Another follows only if the last one brought bytes for some
    // transfer and the budget is not spent.
    do {
        before = pool_->bytesReceived;
        int running = 0;
        curl_multi_perform(pool_->multi.get(), &running);
    } while (pool_->bytesReceived != before && WallClock::now() < deadline);

    FinishEnded();
    // `FinishEnded` may just have ended this very request, hence the look at `done_`.
    if (!request_.done_ && HasStalled()) Finish("The server has stopped answering");
}

// The unnamed argument is curl's item size, which is always 1. An exception must not pass through
// curl's C code, so its text is kept for `ErrorTextOf` and the transfer is told to abort.
size_t HttpTransfer::OnBody(char* data, size_t, size_t size, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    try {
        transfer.Receive(data, size);
        return size;
    } catch (const std::exception& error) {
        transfer.receiverError_ = error.what();
        return CURL_WRITEFUNC_ERROR;
    }
}

void HttpTransfer::Receive(const char* data, size_t size) {
    if (size == 0) return;
    pool_->bytesReceived += size;
    lastHeard_ = WallClock::now();
    // The length is known once the headers are in, so it is announced just before the first piece.
    // It stays -1 if the server gave none.
    if (request_.received_ == 0) {
        curl_off_t length = -1;
        curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length >= 0) request_.AnnounceLength(length);
    }
    request_.Receive(AsBytes({data, size}));
}

void HttpTransfer::FinishEnded() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(pool_->multi.get(), &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        auto& transfer = *static_cast<HttpTransfer*>(owner);
        // The result is read before `Finish` removes the handle, as that ends the life of
        // `message`.
        transfer.Finish(transfer.ErrorTextOf(message->data.result));
    }
}

void HttpTransfer::Finish(std::string error) {
    curl_multi_remove_handle(pool_->multi.get(), easy_.get());
    request_.Finish(std::move(error));
}

std::string HttpTransfer::ErrorTextOf(CURLcode result) const {
    if (result == CURLE_OK) return "";
    // The receiver's own text comes first, since curl would only report that writing failed.
    if (!receiverError_.empty()) return receiverError_;
    return curlError_[0] != '\0' ? curlError_.data() : curl_easy_strerror(result);
}

bool HttpTransfer::HasStalled() const {
    // Counted from construction until the first bytes, so a slow connection can stall too. Zero or
    // less means no limit.
    const float limit = request_.options_.stallLimit;
    return limit > 0 && WallClock::now() - lastHeard_ > std::chrono::duration<float>(limit);
}

}  // namespace vantro
