#pragma once

namespace vantro {

class Registry;

// The classes of drawing, and the decoders of their resources.
void RegisterGraphics(Registry& registry);

}  // namespace vantro
