/*
 * Registers the painters, their paint types, the checkers and the check data with reflection, then
 * adds decoders for the check data assets.
 */
#include "activities/painting/module.h"

#include "activities/painting/checkers.h"
#include "activities/painting/paint_3d.h"
#include "activities/painting/resize_painter_quad.h"
#include "engine/assets/asset_decoders.h"
#include "engine/reflect/registry.h"

namespace vantro {

void RegisterPainting(Registry& registry) {
    registry.Add<Painter, Paint3D, RenderTexturePainter, ResizePainterQuad>();
    registry.Add<Painter::PaintType, Paint3D::PaintType, RenderTexturePainter::PaintType>();
    registry.Add<PainterProgressChecker, PaintCompleteChecker, PainterCheckData, ScribbleCheckData>();

    AssetDecoders& decoders = Service<AssetDecoders>();
    // Both kinds claim the same extension, so it is the type each is registered under that tells
    // them apart.
    decoders.Add<PainterCheckData>({".checkdata"}, &DecodeFields<PainterCheckData>);
    decoders.Add<ScribbleCheckData>({".checkdata"}, &DecodeFields<ScribbleCheckData>);
}

}  // namespace vantro
