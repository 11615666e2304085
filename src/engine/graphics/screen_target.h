// The screen is drawn off screen, in `Phase::Draw`, so that a window and a headless run draw exactly alike.
#pragma once

#include "engine/graphics/bitmap.h"

namespace vantro {

class RenderTexture;

// Of `Screen`'s present size, with depth and stencil.
RenderTexture& ScreenTarget();

// What was drawn last, opaque.
Bitmap CaptureScreen();

// Copies what was drawn last to the context's window, whose size in pixels is given. The caller swaps the buffers.
void PresentScreen(int windowWidth, int windowHeight);

}  // namespace vantro
