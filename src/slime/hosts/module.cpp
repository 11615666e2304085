/*
 * Makes the slime hosts and the components beside them known to the registry.
 */
#include "slime/hosts/module.h"

#include "engine/reflect/registry.h"
#include "slime/hosts/create_element.h"
#include "slime/hosts/sheet_framing.h"
#include "slime/hosts/slime_core.h"
#include "slime/hosts/slime_data_source.h"
#include "slime/hosts/slime_demo.h"
#include "slime/hosts/slime_render_texture.h"
#include "slime/hosts/slimer.h"

namespace vantro {

void RegisterSlimeHosts(Registry& registry) {
    registry.Add<SlimeHost, SlimeCore, SlimeDataSource, SlimeDemo, SlimeRenderTexture, Slimer, CreateElement>();
    registry.Add<SheetFraming>();
    // Bound here because Apply takes a SlimeCore, which the record's own code need not know.
    registry.Extend<slime_impl::AudioData>().Method("Apply", &slime_impl::AudioData::Apply);
}

}  // namespace vantro
