/*
 * Reads local files through a URL request and turns the bytes into text or textures.
 * `ReadWWWFromFile` is the base: the other readers take what they need from its finished request.
 * Icons are written as JPG, and read from one of two folders chosen by the slime's name.
 */
#include "core/util/local_files.h"

#include "core/util/storage_paths.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/reflect/describe.h"

namespace vantro {
namespace {

constexpr int iconQuality = 75;

}  // namespace

Ref<Texture2D> TextureOf(const UrlRequest& request) {
    return Texture2D::FromImage(request.Data(), true);
}

std::shared_ptr<UrlRequest> ReadWWWFromFile(const std::string& fname) {
    const bool isUrl = fname.starts_with("File:") || fname.starts_with("jar:");
    auto request = std::make_shared<UrlRequest>(isUrl ? fname : "File://" + fname);
    request->Poll();  // Which reads a local file whole.
    return request;
}

Bytes ReadByteArrayFromFile(const std::string& fname) {
    // The request lives only to the end of this statement, so the result has to be returned by
    // value.
    return ReadWWWFromFile(fname)->Data();
}

std::string ReadTextFromFile(const std::string& fname) {
    return ReadWWWFromFile(fname)->Text();
}

Ref<Texture2D> ReadTextureFromFile(const std::string& fname) {
    return TextureOf(*ReadWWWFromFile(fname));
}

Ref<Texture2D> LoadTexture2D(const Bytes& data) {
    // The size is a placeholder that `LoadImage` replaces when it can decode the bytes.
    Ref<Texture2D> texture = Create<Texture2D>(2, 2, TextureFormat::Rgba32, true);
    texture->LoadImage(data);
    return texture;
}

void SaveIcon(const std::string& path, Texture2D& tex) {
    WriteFile(path, tex.EncodeToJpg(iconQuality));
}

Ref<Texture2D> GetSlimeIconTexture(const std::string& slimeName) {
    const std::string path = slimeName.starts_with(userSlimePrefix) ? GetPersistentDataPath4SlimeIcon(slimeName)
                                                                    : GetStreamingAssetsPath4SlimeIcon(slimeName);
    // This only logs. The read goes ahead, and a failure there is logged with its reason.
    if (!FileExists(path)) LogWarning("Error loading icon file - {}", path);
    const std::shared_ptr<UrlRequest> request = ReadWWWFromFile(path);
    if (request->Failed()) LogWarning("Error loading icon file - {}: {}", path, request->ErrorText());
    Ref<Texture2D> texture = TextureOf(*request);
    // Also reached when the read succeeded but its body is not an image; the error text may then
    // say nothing.
    if (!texture) LogError("加载Icon Texture 失败 - {}: {}", path, request->ErrorText());
    return texture;
}

}  // namespace vantro
