/*
 * Reads a file under its plain or disguised name, taking the first candidate that can be read.
 * ReadDirectly or Fetch must succeed before the bytes are used, as Take then records both the
 * bytes and the form they came in. DecodeTexture needs that to know whether to reverse them.
 */
#include "core/loaders/loose_file.h"

#include "engine/assets/url_wait.h"
#include "engine/io/files.h"
#include "engine/reflect/describe.h"

namespace vantro {

LooseFile::LooseFile(std::string url, Order order) : url_(std::move(url)), candidates_{url_} {
    if (order == Order::PlainOnly) return;
    // For "a.png", DisguisedFirst gives "a.png.txt", "a.png"; PlainFirst gives the opposite order.
    candidates_.insert(order == Order::PlainFirst ? candidates_.end() : candidates_.begin(), url_ + disguiseExtension);
}

bool LooseFile::ReadDirectly() {
    constexpr std::string_view scheme = "file://";
    for (const std::string& candidate : candidates_) {
        try {
            Take(candidate, ReadFile(candidate.substr(candidate.starts_with(scheme) ? scheme.size() : 0)));
            return true;
        } catch (const Error&) {
            continue;
        }
    }
    return false;
}

Task LooseFile::Fetch() {
    for (const std::string& candidate : candidates_) {
        UrlRequest request(candidate);
        co_await WaitFor(request);
        if (request.Failed()) continue;
        Take(candidate, request.Data());
        co_return;
    }
    throw Error("Cannot read {}", url_);
}

void LooseFile::Take(const std::string& candidate, Bytes bytes) {
    bytes_ = std::move(bytes);
    disguised_ = candidate != url_;
}

Ref<Texture2D> LooseFile::DecodeTexture(bool readOnly) const {
    Ref<Texture2D> texture =
        Create<Texture2D>(disguised_ ? DecodeImage(Bytes(bytes_.rbegin(), bytes_.rend())) : DecodeImage(bytes_));
    // Without a "/", npos + 1 wraps to 0 and the whole URL becomes the name.
    texture->SetName(url_.substr(url_.rfind('/') + 1));
    texture->wrapMode = TextureWrapMode::Clamp;
    texture->Apply(readOnly);
    return texture;
}

}  // namespace vantro
