/*
 * Adds the script-side audio, light and material records, SlimeChildDataSource and SlimeViewHelper
 * to the registry it is given.
 */
#include "slime/records/module.h"

#include "engine/reflect/registry.h"
#include "slime/records/slime_child_data_source.h"
#include "slime/records/slime_view_helper.h"

namespace vantro {

void RegisterSlimeRecords(Registry& registry) {
    registry.Add<slime_impl::AudioData, slime_impl::LightData, slime_impl::MaterialData, SlimeChildDataSource>();
    registry.Add<SlimeViewHelper>();
}

}  // namespace vantro
