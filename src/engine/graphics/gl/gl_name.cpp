/*
 * Makes and deletes OpenGL objects according to the kind that each `GlName` remembers.
 * Construction ensures a context first, and destruction needs that context to be current still.
 * Moving leaves a zero behind, so one owner at a time deletes the object.
 */
#include "engine/graphics/gl/gl_name.h"

#include <GLES3/gl3.h>

#include "engine/base/engine.h"
#include "engine/graphics/gl/headless_context.h"

namespace vantro {

// All drawing begins by making some object, so this is the one place where a context must come to be.
GlName::GlName(Of kind) : kind_(kind) {
    // A context that a window has already provided is found here and used. If the headless one
    // cannot be made, its `Error` leaves this constructor before any object exists.
    if (!FindService<GlContext>()) Engine::Current().Provide<GlContext, HeadlessContext>();
    switch (kind) {
        case Of::Texture:
            glGenTextures(1, &name_);
            break;
        case Of::Framebuffer:
            glGenFramebuffers(1, &name_);
            break;
        case Of::Renderbuffer:
            glGenRenderbuffers(1, &name_);
            break;
        case Of::Buffer:
            glGenBuffers(1, &name_);
            break;
        case Of::VertexArray:
            glGenVertexArrays(1, &name_);
            break;
        case Of::Program:
            name_ = glCreateProgram();
            break;
        case Of::VertexStage:
            name_ = glCreateShader(GL_VERTEX_SHADER);
            break;
        case Of::FragmentStage:
            name_ = glCreateShader(GL_FRAGMENT_SHADER);
            break;
    }
}

GlName::~GlName() {
    // Zero marks a default-made or moved-from name. Returning here also lets such a name die
    // without a context.
    if (name_ == 0) return;
    switch (kind_) {
        case Of::Texture:
            glDeleteTextures(1, &name_);
            break;
        case Of::Framebuffer:
            glDeleteFramebuffers(1, &name_);
            break;
        case Of::Renderbuffer:
            glDeleteRenderbuffers(1, &name_);
            break;
        case Of::Buffer:
            glDeleteBuffers(1, &name_);
            break;
        case Of::VertexArray:
            glDeleteVertexArrays(1, &name_);
            break;
        case Of::Program:
            glDeleteProgram(name_);
            break;
        case Of::VertexStage:
        // Both stages are shaders to OpenGL, which puts off deleting one while it is attached to a
        // program.
        case Of::FragmentStage:
            glDeleteShader(name_);
            break;
    }
}

}  // namespace vantro
