/*
 * Runs nginx as a child process on a loopback port and reads its access log. The constructor makes
 * a certificate if HTTPS is wanted, then Start writes the configuration, launches the program and
 * waits until it answers. Answers also serves TakeRequests, as a way to know that earlier requests
 * are in the log.
 */
#include "support/nginx.h"

#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/error.h"
#include "engine/base/parse.h"
#include "engine/io/files.h"

namespace vantro {

// Owns one socket and closes it at the end of its life. It cannot be copied, since two copies
// would close the same descriptor.
struct LoopbackSocket {
    explicit LoopbackSocket(int port) : address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}} {}
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;
    ~LoopbackSocket() { close(id); }

    sockaddr* Address() { return reinterpret_cast<sockaddr*>(&address); }

    sockaddr_in address;
    socklen_t size = sizeof address;
    int id = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

namespace {

// One process, which keeps our user, and writes only into its prefix.
constexpr char configuration[] = R"(
    daemon off; master_process off; pid pid; events {{}}
    http {{
        log_format targets $request_uri; access_log requests targets; sendfile on; log_not_found off;
        client_body_temp_path tmp; proxy_temp_path tmp; fastcgi_temp_path tmp; uwsgi_temp_path tmp; scgi_temp_path tmp;
        server {{ listen 127.0.0.1:{} {}; root "{}"; }}
    }})";
// Goes into the `listen` line. The file names match those that the constructor has openssl write.
constexpr char httpsSettings[] = "ssl; ssl_certificate certificate; ssl_certificate_key key";

// With port 0 the system chooses, and getsockname stores the choice in the socket's address.
int BindAnyPort(LoopbackSocket& socket) {
    if (bind(socket.id, socket.Address(), socket.size) != 0 ||
        getsockname(socket.id, socket.Address(), &socket.size) != 0) {
        throw Error("Cannot listen on the loopback interface");
    }
    return ntohs(socket.address.sin_port);
}

}  // namespace

int FreePort() {
    // The socket closes on return, so the port is free but not reserved: another process can take
    // it before the caller does.
    LoopbackSocket any(0);
    return BindAnyPort(any);
}

// Bound and never listening, the port answers a connection with a refusal.
RefusingAddress::RefusingAddress() : bound_(std::make_unique<LoopbackSocket>(0)) {
    url_ = fmt::format("http://127.0.0.1:{}/", BindAnyPort(*bound_));
}

// Defined here, where LoopbackSocket is complete, because the `unique_ptr` must be able to delete
// it.
RefusingAddress::~RefusingAddress() = default;

Nginx::Nginx(const std::string& root, Scheme scheme) : isHttps_(scheme == Scheme::SelfSignedHttps) {
    if (isHttps_) {
        // Waits for openssl to finish, as nginx reads both files when it starts. The key is
        // unencrypted, so nothing asks for a passphrase.
        Process({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-noenc", "-subj",
                 "/CN=127.0.0.1", "-keyout", folder_ / "key", "-out", CertificateFile()})
            .Wait();
    }
    // Another test may take the port before the server has it.
    constexpr int tries = 3;
    for (int i = 0; i < tries; ++i) {
        // Each attempt picks a new port and replaces `process_`, so the error below shows the
        // output of the last one.
        if (Start(root)) return;
    }
    throw Error("nginx does not start: {}", process_->Errors());
}

bool Nginx::Start(const std::string& root) {
    const std::string program = SourcePath("build/nginx/usr/sbin/nginx");
    if (!FileExists(program)) throw Error("There is no {}: scripts/test unpacks it", program);
    port_ = FreePort();
    // Formatting fills in the port, the HTTPS settings and the root, and turns each doubled brace
    // into a single one.
    WriteTextFile(folder_ / "conf", fmt::format(configuration, port_, isHttps_ ? httpsSettings : "", root));
    process_.emplace(std::vector<std::string>{program, "-p", folder_.Path(), "-c", "conf", "-e", "stderr"});

    // It writes its id once it is listening.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!FileExists(folder_ / "pid")) {
        // Errors go to stderr, and any output there ends the attempt at once instead of waiting
        // out the 30 seconds.
        if (!process_->Errors().empty() || std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return Answers();
}

// Connects, closes its sending side and waits for the server to close too, which recv reports as
// 0. It sends no request, so it adds no target to the log.
bool Nginx::Answers() const {
    LoopbackSocket client(port_);
    char nothing = 0;
    return connect(client.id, client.Address(), client.size) == 0 && shutdown(client.id, SHUT_WR) == 0 &&
           recv(client.id, &nothing, 1, 0) == 0;
}

std::string Nginx::Url() const {
    return fmt::format("{}://127.0.0.1:{}/", isHttps_ ? "https" : "http", port_);
}

std::vector<std::string> Nginx::TakeRequests() {
    // It logs a request after answering it, and before it turns to the next connection.
    if (!Answers()) throw Error("nginx has gone: {}", process_->Errors());
    const std::string log = ReadTextFile(folder_ / "requests");
    std::vector<std::string> targets;
    // Only the part after the bytes already taken is split: after "/a\n/b\n" the next call starts
    // at byte 6. The check for a slash also drops the empty piece behind the last line break.
    for (const std::string_view line : Split(std::string_view(log).substr(requestsTaken_), '\n')) {
        if (line.starts_with('/')) targets.emplace_back(line);
    }
    // Taken from the text just read, not from the file again, so a request logged in the meantime
    // is left for the next call.
    requestsTaken_ = log.size();
    return targets;
}

}  // namespace vantro
