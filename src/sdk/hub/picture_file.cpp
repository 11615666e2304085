/*
 * Reads and decodes the file in one step, and turns an Error from either into null.
 */
#include "sdk/hub/picture_file.h"

#include "engine/base/error.h"
#include "engine/io/files.h"

namespace vantro {

Ref<Texture2D> ReadPictureFile(const std::string& path) {
    try {
        return Texture2D::FromImage(ReadFile(path));
    } catch (const Error&) {
        return nullptr;
    }
}

}  // namespace vantro
