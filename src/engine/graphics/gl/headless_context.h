// A context without a window or a display.
#pragma once

#include "engine/graphics/gl_context.h"

namespace vantro {

class HeadlessContext : public GlContext {
public:
    // Raises an `Error` where the machine has no driver for it.
    HeadlessContext();
    ~HeadlessContext() override;

private:
    void* display_;
    void* context_ = nullptr;
};

}  // namespace vantro
