// Blocking reads of small local files. They go through the URL loader, so they reach into the package on Android too.
#pragma once

#include <memory>
#include <string>

#include "engine/base/bytes.h"
#include "engine/graphics/texture2d.h"
#include "engine/io/url_request.h"

namespace vantro {

// The finished request. It never raises an error: a failure is in the request's error text.
std::shared_ptr<UrlRequest> ReadWWWFromFile(const std::string& fname);
Ref<Texture2D> TextureOf(const UrlRequest& request);  // A new one each time; null unless the body is an image.

// Empty or null when the file cannot be read.
Bytes ReadByteArrayFromFile(const std::string& fname);
std::string ReadTextFromFile(const std::string& fname);
Ref<Texture2D> ReadTextureFromFile(const std::string& fname);

// From a PNG or JPG, with mip levels. For other bytes it stays 2 by 2.
Ref<Texture2D> LoadTexture2D(const Bytes& data);

// As a JPG.
void SaveIcon(const std::string& path, Texture2D& tex);
// From the writable folder for a player's slime, else from the package. Null, with the reason logged, if there is none.
Ref<Texture2D> GetSlimeIconTexture(const std::string& slimeName);

}  // namespace vantro
