/*
 * Asks the driver for its renderer name after making a throwaway buffer, whose constructor brings
 * a context into being.
 */
#include "engine/graphics/graphics_info.h"

#include <GLES3/gl3.h>

#include "engine/base/error.h"
#include "engine/graphics/gl/gl_name.h"

namespace vantro {

std::string GraphicsInfo::DeviceName() {
    try {
        const GlName needsContext(GlName::Of::Buffer);
        return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    } catch (const Error&) {
        return "none";
    }
}

}  // namespace vantro
