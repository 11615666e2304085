#include "sdk/hub/picture_file.h"

#include "engine/base/error.h"
#include "engine/io/files.h"
#include "engine/reflect/describe.h"

namespace vantro {

Ref<Texture2D> ReadPictureFile(const std::string& path) {
    Ref<Texture2D> texture = Create<Texture2D>(2, 2, TextureFormat::Rgba32, false);
    try {
        return texture->LoadImage(ReadFile(path)) ? texture : nullptr;
    } catch (const Error&) {
        return nullptr;
    }
}

}  // namespace vantro
