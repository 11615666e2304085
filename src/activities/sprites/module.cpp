/*
 * Makes the sprite components, their enums and the 2D helpers known to scripts through a single
 * call. An enum nested in a class is listed beside its owner, and a type has to stand in one of
 * these lists to be registered here.
 */
#include "activities/sprites/module.h"

#include "activities/sprites/bezier.h"
#include "activities/sprites/matrix_2d.h"
#include "activities/sprites/screen_anchor.h"
#include "activities/sprites/screen_fitting.h"
#include "activities/sprites/skewed_graphic.h"
#include "activities/sprites/skewed_sprite.h"
#include "activities/sprites/sprite_masks.h"
#include "activities/sprites/ui_mask.h"
#include "engine/reflect/registry.h"

namespace vantro {

void RegisterSprites(Registry& registry) {
    registry.Add<SpriteMask, SpriteMask::MaskType, SpriteMask2, UIMask, USprite, USpriteFenu>();
    registry.Add<Native2dScreenUtil, Native2dAnchor, Native2dAnchor::Position, Native2DLayerScaler>();
    registry.Add<Native2dCamera2DSetting, Native2dCamera2DSetting::FixType, Matrix2D, BesizerUtil>();
}

}  // namespace vantro
