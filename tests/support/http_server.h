// A small HTTP server on the loopback interface that can be told to misbehave:
//
//     HttpServer server([](const HttpRequest& request) { return HttpResponse{.body = "hello", .sendOnly = 2}; });
//     UrlRequest request(server.Url() + "greeting");
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vantro {

struct HttpRequest {
    std::string target;  // As sent, with its query: "/a%2Fb.txt?ran=1".
    std::map<std::string, std::string> headers;
};

struct HttpResponse {
    static constexpr int none = 0;  // As a status: not even a header is sent.

    // The body goes out a few bytes at a time: {1, 50ms} trickles, {1000, 50ms} is a slow but steady 20 kB/s.
    struct Pace {
        size_t bytes;
        std::chrono::milliseconds every;
    };

    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    bool announceLength = true;
    std::optional<size_t> sendOnly;  // Of the body's bytes.
    bool hang = false;               // The connection then stays open and silent until the server ends.
    std::optional<Pace> pace;
};

class HttpServer {
public:
    // Called on the server's threads, for one request at a time.
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit HttpServer(Handler handler);
    ~HttpServer();

    const std::string& Url() const { return url_; }  // With a closing "/".
    std::vector<HttpRequest> Requests() const;       // So far, in order.

private:
    void Accept();
    void Serve(int connection);
    void Send(int connection, const HttpResponse& response);
    // False once the server ends.
    bool Pause(std::chrono::milliseconds time);

    Handler handler_;
    int listener_;
    std::string url_;
    mutable std::mutex mutex_;
    std::condition_variable endSignal_;
    bool ending_ = false;
    std::vector<HttpRequest> requests_;
    std::thread acceptor_;
    std::vector<std::pair<int, std::thread>> connections_;
};

}  // namespace vantro
