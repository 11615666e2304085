// The XML descriptions that cut a downloaded image into sprites. Each sprite of an atlas that is taken lies inside
// the image.
#include "core/loaders/sprite_atlas.h"
#include "engine/base/error.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/reflect/describe.h"
#include "engine/reflect/object_store.h"
#include "fuzz/fuzz_inputs.h"

namespace vantro::fuzz {

void atlas(ByteView bytes) {
    const World world;
    constexpr int side = 64;
    const Ref<Texture2D> image = Create<Texture2D>(side, side, TextureFormat::Rgba32, false);
    SpriteMap sprites;
    try {
        sprites = CutAtlas(*image, AsText(bytes));
    } catch (const Error&) {
        return;
    }
    for (const auto& [name, sprite] : sprites) {
        const Rect rect = sprite->GetRect();
        Require(rect.x >= 0 && rect.y >= 0 && rect.Max().x <= side && rect.Max().y <= side, "{} lies outside", name);
        sprite->UvRect();
        sprite->GetBounds();
    }
}

}  // namespace vantro::fuzz
