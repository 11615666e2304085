/*
 * Answers each connection on its own thread with whatever the handler returns, one request per
 * connection. Accept starts the threads, and Serve reads, records, answers and shuts down.
 * `mutex_` guards the request list, the handler and `ending_`; `endSignal_` wakes paced or hanging
 * replies when the destructor ends the server.
 */
#include "support/http_server.h"

#include <sstream>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/error.h"

namespace vantro {
namespace {

// Reads byte by byte to stop exactly at the blank line; a request body is not read. Gives nothing
// if the connection ends or fails before that.
std::optional<HttpRequest> ReadRequest(int connection) {
    std::string head;
    while (!head.ends_with("\r\n\r\n")) {
        char letter = 0;
        if (recv(connection, &letter, 1, 0) != 1) return std::nullopt;
        head += letter;
    }
    std::erase(head, '\r');

    HttpRequest request;
    std::istringstream lines(head);
    std::string line;
    // The method is read and then overwritten by the target. The rest of the first line has no
    // colon, so the loop below skips it.
    lines >> line >> request.target;
    while (std::getline(lines, line)) {
        const size_t colon = line.find(':');
        // The value is taken to start after one space. For "X:" the start would be 3, past the
        // end, so it is held to the size, 2, and the value is empty.
        if (colon != line.npos) request.headers[line.substr(0, colon)] = line.substr(std::min(colon + 2, line.size()));
    }
    return request;
}

std::string HeadOf(const HttpResponse& response) {
    std::string head = fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\n", response.status);
    // This is the length of the whole body even if `sendOnly` cuts it: "hello" with `sendOnly` 2
    // announces 5 bytes and delivers 2.
    if (response.announceLength) head += fmt::format("Content-Length: {}\r\n", response.body.size());
    for (const auto& [name, value] : response.headers) head += fmt::format("{}: {}\r\n", name, value);
    return head + "\r\n";
}

bool SendAll(int connection, std::string_view part) {
    // MSG_NOSIGNAL turns a client that has gone into a failed send; otherwise SIGPIPE could end
    // the test program.
    return send(connection, part.data(), part.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(part.size());
}

}  // namespace

HttpServer::HttpServer(Handler handler)
    : handler_(std::move(handler)), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port is left at 0, so the system picks a free one, and getsockname writes it back for
    // the URL.
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw Error("Cannot listen on the loopback interface");
    }
    url_ = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    acceptor_ = std::thread(&HttpServer::Accept, this);
}

HttpServer::~HttpServer() {
    // Shutting the listener down makes accept4 fail, which ends Accept. Once that thread is
    // joined, `connections_` no longer changes and can be walked without a lock.
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    close(listener_);
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    endSignal_.notify_all();
    for (auto& [connection, thread] : connections_) {
        // Wakes a thread still waiting in recv. The descriptor is closed only after the join, so
        // its number cannot be reused while the thread works with it.
        shutdown(connection, SHUT_RDWR);
        thread.join();
        close(connection);
    }
}

std::vector<HttpRequest> HttpServer::Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void HttpServer::Accept() {
    for (int connection = 0; (connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        connections_.emplace_back(connection, std::thread(&HttpServer::Serve, this, connection));
    }
}

void HttpServer::Serve(int connection) {
    if (const std::optional<HttpRequest> request = ReadRequest(connection)) {
        // The lock is held through the handler, so a handler must not call Requests. It is
        // released for sending, because Pause takes it and a slow reply would hold up other
        // connections.
        std::unique_lock lock(mutex_);
        requests_.push_back(*request);
        const HttpResponse response = handler_(*request);
        lock.unlock();
        if (response.status != HttpResponse::none) Send(connection, response);
        lock.lock();
        // Passes at once unless the response hangs; then it waits for the server's end.
        endSignal_.wait(lock, [&] { return !response.hang || ending_; });
    }
    shutdown(connection, SHUT_RDWR);
}

void HttpServer::Send(int connection, const HttpResponse& response) {
    const std::string_view body =
        std::string_view(response.body).substr(0, response.sendOnly.value_or(std::string_view::npos));
    if (!SendAll(connection, HeadOf(response))) return;
    if (!response.pace) {
        SendAll(connection, body);
        return;
    }
    // The pause comes before each piece, the first included. With 2 bytes a time, "hello" goes out
    // as "he", "ll" and "o".
    for (size_t sent = 0; sent < body.size() && Pause(response.pace->every); sent += response.pace->bytes) {
        if (!SendAll(connection, body.substr(sent, response.pace->bytes))) return;
    }
}

bool HttpServer::Pause(std::chrono::milliseconds time) {
    std::unique_lock lock(mutex_);
    return !endSignal_.wait_for(lock, time, [this] { return ending_; });
}

}  // namespace vantro
