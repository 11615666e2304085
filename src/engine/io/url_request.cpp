/*
 * Carries out one request that moves only when it is polled. The scheme is examined once, in the
 * constructor: http and https get an HttpTransfer that each Poll pumps, while everything else is
 * read as a local file within the first Poll. A local read announces its length, keeps or hands
 * over the body, and settles the outcome in Finish, where a non-empty error text is what marks
 * failure.
 */
#include "engine/io/url_request.h"

#include <algorithm>

#include <strings.h>

#include "engine/base/profile.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/http_transfer.h"
#include "engine/reflect/describe.h"

namespace vantro {
namespace {

constexpr std::string_view fileScheme = "file:";
constexpr size_t largestKeptBody = 256 << 20;  // A server can send without end; larger bodies are for `onData`.

// Only the length of the scheme is compared, without regard to case, so "FILE:/a" matches "file:".
bool HasScheme(const std::string& url, std::string_view scheme) {
    return strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
}

std::string PackageUrl() {
    return "jar:file://" + Service<Folders>().packaged + "!/assets";
}

std::string PathInPackage(const std::string& url) {
    const std::string root = PackageUrl() + "/";
    const std::string relative = url.starts_with(root) ? "./" + url.substr(root.size()) : "";
    if (!StaysInsideFolder(relative)) throw Error("{} is not in the package", url);
    return Service<Folders>().packaged + "/" + relative;
}

std::string LocalPath(const std::string& url) {
    if (HasScheme(url, "jar:")) return PathInPackage(url);
    if (!HasScheme(url, fileScheme)) return url;
    const std::string path = url.substr(fileScheme.size());
    return path.starts_with("//") ? path.substr(2) : path;
}

}  // namespace

std::string PackagedPath() {
    return Service<Profile>().platform == Platform::Android ? PackageUrl() : Service<Folders>().packaged;
}

UrlRequest::UrlRequest(std::string url, UrlOptions options) : url_(std::move(url)), options_(std::move(options)) {
    // The transfer is given this very object, which is why a request cannot be copied.
    if (HasScheme(url_, "http://") || HasScheme(url_, "https://")) http_ = std::make_unique<HttpTransfer>(*this);
}

// Defined here because the header only declares HttpTransfer, and deleting one needs the full
// type.
UrlRequest::~UrlRequest() = default;

void UrlRequest::Describe(Description<UrlRequest>& type) {
    type.Name("VantroEngine.UrlRequest");
    type.Constructor<std::string>();
    type.Property("url", &UrlRequest::Url);
    type.Property("isDone", &UrlRequest::Poll);
    type.Property("error", [](UrlRequest& self) { return self.Failed() ? std::optional(self.error_) : std::nullopt; });
    type.Property("progress", &UrlRequest::Progress);
    type.Property("bytes", &UrlRequest::Data);
    type.Property("text", &UrlRequest::Text);
}

bool UrlRequest::Poll() {
    if (done_) return true;
    if (http_) {
        http_->Pump();
    } else {
        ReadLocalFile();
    }
    return done_;
}

int UrlRequest::Status() const {
    return http_ ? http_->Status() : 0;
}

float UrlRequest::Progress() const {
    // Success counts as 1 whatever was counted: a kept local file never adds to received_, and an
    // empty one has length 0.
    if (done_ && !Failed()) return 1;
    return length_ > 0 ? std::min(static_cast<float>(received_) / static_cast<float>(length_), 1.0f) : 0;
}

std::string UrlRequest::Text() const {
    return TextOfFile(body_);
}

void UrlRequest::ReadLocalFile() {
    try {
        Bytes bytes = ReadFile(LocalPath(url_));
        AnnounceLength(std::ssize(bytes));
        if (!options_.onData) {
            // The file's bytes are moved in whole, past Receive and its limit, which applies to
            // bodies gathered piece by piece.
            body_ = std::move(bytes);
        } else if (!bytes.empty()) {
            Receive(bytes);
        }
        Finish("");
    } catch (const std::exception& error) {
        // An exception from onLength or onData arrives here too and becomes the error text.
        Finish(error.what());
    }
}

void UrlRequest::AnnounceLength(int64_t length) {
    length_ = length;
    if (options_.onLength) options_.onLength(length);
}

void UrlRequest::Receive(ByteView piece) {
    received_ += std::ssize(piece);
    if (options_.onData) {
        if (!options_.onData(piece)) throw Error("The receiver refused the body");
        return;
    }
    // Tested before the piece is added, so a gathered body never grows beyond 256 << 20 =
    // 268,435,456 bytes.
    if (body_.size() + piece.size() > largestKeptBody) throw Error("The body is too large to be kept in memory");
    body_.insert(body_.end(), piece.begin(), piece.end());
}

void UrlRequest::Finish(std::string error) {
    done_ = true;
    error_ = std::move(error);
    // A partial body is dropped, so Data and Text never show part of a failed request.
    if (Failed()) body_ = Bytes();
}

}  // namespace vantro
