/*
 * Keeps the list of listeners in `Rendering` in step with their lifetimes: each adds its own
 * address when constructed and removes it when destroyed.
 */
#include "engine/graphics/render_listener.h"

#include "engine/base/engine.h"
#include "engine/graphics/rendering.h"

namespace vantro {

RenderListener::RenderListener() {
    Service<Rendering>().listeners_.push_back(this);
}

RenderListener::~RenderListener() {
    std::erase(Service<Rendering>().listeners_, this);
}

}  // namespace vantro
