// The URL loader: one read of a file or an HTTP GET, which never blocks a frame on the network.
//
// It takes "http://" and "https://", "file://" with a path that is not escaped, a plain path, and what
// `PackagedPath()` gives. Nothing happens between polls: whoever waits for a request polls it once a frame, as
// `WaitFor` in assets/url_wait.h does. It never raises an error; dropping it ends the transfer.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/reflect/object.h"

namespace vantro {

// The packaged folder as the app sees it, without a closing "/". On Android that is "jar:file://" + the package +
// "!/assets", which only a `UrlRequest` can read.
std::string PackagedPath();

struct UrlOptions {
    std::vector<std::pair<std::string, std::string>> headers;  // An empty value is sent as such.
    // Seconds of the wall clock, which is the one that the other end lives by; 0 for no limit.
    float timeout = 0;      // For the whole request.
    float stallLimit = 30;  // For as long as nothing arrives.
    // A transfer that stays slower than `slowSpeed` bytes a second for `slowLimit` seconds (whole ones, rounded up) has
    // failed, as a server that trickles a byte now and then would hold it for ever. 0 for no limit.
    int slowSpeed = 0;
    float slowLimit = 0;

    // With `onData` the body is handed over piece by piece and not kept; false or an error ends the request as failed.
    // Neither hears of a response with an error status. They may run while any request is polled, and must not start or
    // drop one.
    std::function<void(int64_t length)> onLength;  // Before the body, if its length is announced.
    std::function<bool(ByteView)> onData;
};

class HttpTransfer;

class UrlRequest {
public:
    explicit UrlRequest(std::string url, UrlOptions options = {});
    UrlRequest(const UrlRequest&) = delete;
    UrlRequest& operator=(const UrlRequest&) = delete;
    ~UrlRequest();

    static void Describe(Description<UrlRequest>& type);

    // Takes in what has arrived. True once the request has ended; a file is read whole by the first poll.
    bool Poll();

    const std::string& Url() const { return url_; }
    // Empty unless it has failed: no file, no connection, a time-out, a body cut short, a status of 400 or more.
    const std::string& ErrorText() const { return error_; }
    bool Failed() const { return !error_.empty(); }
    // Of the last response after redirections; 0 before there is one, and for a file.
    int Status() const;
    // From 0 to 1; 0 while the length is unknown.
    float Progress() const;

    // Empty if it has failed.
    const Bytes& Data() const { return body_; }
    std::string Text() const;

private:
    friend class HttpTransfer;

    void ReadLocalFile();
    void AnnounceLength(int64_t length);
    void Receive(ByteView piece);  // Raises an `Error` to end the request.
    void Finish(std::string error);

    std::string url_;
    UrlOptions options_;
    std::unique_ptr<HttpTransfer> http_;
    Bytes body_;
    std::string error_;
    int64_t length_ = 0;
    int64_t received_ = 0;
    bool done_ = false;
};

}  // namespace vantro
