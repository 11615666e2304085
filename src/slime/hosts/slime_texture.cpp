/*
 * Recolours a slime's main texture in a copy of its own. `Adopt` makes the copy and builds the hue
 * table, and `Recolor` then writes the table's colours into the kept pixels and uploads them.
 */
#include "slime/hosts/slime_texture.h"

#include "core/util/hue.h"
#include "core/util/rendering_helpers.h"
#include "engine/reflect/object_store.h"

namespace vantro {
namespace {

// The mip level that is just `widest` wide, where halving gets there without a remainder; otherwise the picture itself.
Bitmap TablePicture(const Bitmap& picture, int widest) {
    // For a `widest` of 256, a picture 1024 square is halved twice. One 300 square goes to 150,
    // misses the width, and is used whole.
    Bitmap level = picture;
    while (level.width > widest && level.width % 2 == 0 && level.height % 2 == 0) level = level.Halved();
    return level.width == widest ? level : picture;
}

}  // namespace

void SlimeTexture::Adopt(Material& material, int widestTable) {
    copy_ = TextureToReadable(*material.MainTexture());
    material.SetMainTexture(copy_);
    pixels_ = copy_->Pixels().pixels;

    const Bitmap source = TablePicture(copy_->Pixels(), widestTable);
    // The average hue comes from the full-size copy, even when the entries come from a smaller
    // level.
    table = HueTable::Of(source.pixels, source.width, GetAverageHue(copy_->GetPixels()));
    currentHue = table.averageHue;
}

void SlimeTexture::Recolor(const Material& material, const Color& color) {
    if (!copy_ || material.MainTexture() != copy_) return;
    const HueChange change = HueChange::Toward(color);
    table.Recolor(pixels_, change);
    copy_->SetPixels32(pixels_);
    copy_->Apply();
    currentHue = change.hue;
}

void SlimeTexture::Release() {
    Destroy(copy_);
    copy_ = nullptr;
}

}  // namespace vantro
