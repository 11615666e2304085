#pragma once

namespace vantro {

class Registry;

// Rectangles, canvases, graphics, text and layout, and the decoder of fonts.
void RegisterUiDrawing(Registry& registry);

}  // namespace vantro
