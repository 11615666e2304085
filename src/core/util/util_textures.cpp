/*
 * Copies render textures into plain ones, saves both kinds as PNG files and loads images back.
 * Saving takes the path as given, while loading tries a relative path in two folders.
 */
#include "core/util/util_textures.h"

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/url_request.h"
#include "engine/reflect/describe.h"

namespace vantro {

Ref<Texture2D> RenderTextureToTexture2D(RenderTexture* rt, const Rect& rect) {
    if (!rt) return nullptr;
    auto texture =
        Create<Texture2D>(TruncateToInt(rect.width), TruncateToInt(rect.height), TextureFormat::Rgba32, false);
    // `ReadPixels` is given only a rectangle, so the target must be made active before it. `Apply`
    // comes last, once the pixels are there.
    const ActiveTarget active(rt);
    texture->ReadPixels(rect);
    texture->Apply();
    return texture;
}

void SaveRenderTexture(const std::string& filePath, RenderTexture* rt) {
    if (rt) WriteFile(filePath, EncodePng(rt->Snapshot()));
}

void SaveTexture2D(const std::string& filePath, const Texture2D* texture) {
    if (texture) WriteFile(filePath, texture->EncodeToPng());
}

Ref<Texture2D> LoadTexture2D(const std::string& relativePath, bool readOnly) {
    std::string path = Service<Folders>().writable + "/" + relativePath;
    // The writable folder is tried first, so a file there takes the place of a packaged one of the
    // same relative path. Only a file that is found but cannot be decoded is logged.
    if (!FileExists(path)) path = PackagedPath() + "/" + relativePath;
    if (!FileExists(path)) return nullptr;

    Ref<Texture2D> texture = Texture2D::FromImage(ReadFile(path));
    if (!texture) LogError("Util>>> {} is not an image", path);
    if (texture && readOnly) texture->Apply(true);
    return texture;
}

}  // namespace vantro
