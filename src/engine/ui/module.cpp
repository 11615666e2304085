/*
 * Makes the UI's types known to the registry and teaches the asset decoders to build a `Font` from
 * a file's bytes. The registry is passed in, while the decoders are fetched as a service, so that
 * service must be available when this is called.
 */
#include "engine/ui/module.h"

#include "engine/assets/asset_decoders.h"
#include "engine/reflect/registry.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/graphic/image.h"
#include "engine/ui/graphic/mask.h"
#include "engine/ui/graphic/mesh_effect.h"
#include "engine/ui/graphic/raw_image.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text.h"

namespace vantro {

void RegisterUiDrawing(Registry& registry) {
    registry.Add<RectTransform, UiBehaviour, UiMesh, CanvasUpdate>();
    registry.Add<Canvas, RenderMode, CanvasGroup, CanvasScaler, ScaleMode, ScreenMatchMode>();
    registry.Add<Graphic, Image, ImageType, FillMethod, RawImage, Mask, MeshEffect>();
    registry.Add<Text, Font, FontStyle, TextAnchor, HorizontalWrapMode, VerticalWrapMode>();
    registry.Add<LayoutController, ContentSizeFitter, FitMode, LayoutGroup, RectOffset>();
    // `LinearLayoutGroup` stands ahead of the row and the column, which name it as their base.
    registry.Add<LinearLayoutGroup, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();
    // The written return type turns what `Create<Font>` gives into the general `Ref<Object>`.
    Service<AssetDecoders>().Add<Font>({".ttf"},
                                       [](const AssetFile& file) -> Ref<Object> { return Create<Font>(file.bytes); });
}

}  // namespace vantro
