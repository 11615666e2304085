// Owns one OpenGL object. It needs no OpenGL header, so that any class may hold one.
#pragma once

#include <utility>

namespace vantro {

class GlName {
public:
    enum class Of { Texture, Framebuffer, Renderbuffer, Buffer, VertexArray, Program, VertexStage, FragmentStage };

    GlName() = default;
    // Makes the object, and the context first if there is none yet.
    explicit GlName(Of kind);
    GlName(GlName&& other) noexcept : kind_(other.kind_), name_(std::exchange(other.name_, 0)) {}
    GlName& operator=(GlName other) noexcept {
        std::swap(kind_, other.kind_);
        std::swap(name_, other.name_);
        return *this;
    }
    ~GlName();

    operator unsigned() const { return name_; }

private:
    Of kind_ = Of::Texture;
    unsigned name_ = 0;
};

}  // namespace vantro
