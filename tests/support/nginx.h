// A real static HTTP host on the loopback interface, for as long as this lives. scripts/test unpacks the program.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/process.h"

namespace vantro {

class Nginx {
public:
    enum class Scheme { Http, SelfSignedHttps };

    explicit Nginx(const std::string& root, Scheme scheme = Scheme::Http);

    std::string Url() const;                                                 // With a closing "/".
    std::string CertificateFile() const { return folder_ / "certificate"; }  // It names only 127.0.0.1.
    // The targets asked for since the last call, as sent.
    std::vector<std::string> TakeRequests();

private:
    bool Start(const std::string& root);
    bool Answers() const;

    TemporaryFolder folder_;
    bool isHttps_;
    int port_ = 0;
    size_t requestsTaken_ = 0;
    std::optional<Process> process_;
};

// A port of the loopback interface on which nothing listens just now.
int FreePort();

struct LoopbackSocket;

// A loopback address that refuses every connection while this lives. Its port stays bound, so that no server of a test
// that runs beside this one can take it and hear what was meant to be refused.
class RefusingAddress {
public:
    RefusingAddress();
    ~RefusingAddress();

    const std::string& Url() const { return url_; }  // With a closing "/".

private:
    std::unique_ptr<LoopbackSocket> bound_;
    std::string url_;
};

}  // namespace vantro
