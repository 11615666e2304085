// Works out what a canvas shows: where each graphic is, how faded and how masked.
#pragma once

#include <vector>

#include "engine/ui/canvas/canvas_batches.h"

namespace vantro {

class Canvas;

// From a root canvas's own space to its pixels.
Matrix4 CanvasToPixels(Canvas& root);

// For a canvas that sorts itself, back to front. What is transparent, off the screen or outside its mask is left out.
std::vector<CanvasPiece> CollectPieces(Canvas& canvas);

}  // namespace vantro
