/*
 * Adds the types of the asset and bundle loaders, with the enums they use, to the given registry.
 */
#include "core/loaders/module.h"

#include "core/loaders/asset_bundle_manager.h"
#include "core/loaders/dynamic_asset.h"
#include "core/loaders/res_manager.h"
#include "engine/reflect/registry.h"

namespace vantro {

void RegisterLoaders(Registry& registry) {
    registry.Add<ResManager, LooseAsset, AssetType, AssetPath, DynamicAsset, AssetBundleManager>();
}

}  // namespace vantro
