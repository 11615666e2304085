/*
 * Names the layers, then hands one shared Registry to each module's register function in turn, so
 * that the classes of the engine, core, SDK, launcher, activities and slime modules end up in the
 * same place. It keeps no state of its own: all it does goes into services of the running engine,
 * which must therefore exist first. The layer names come before the registrations.
 */
#include "app/registration.h"

#include "activities/painting/module.h"
#include "activities/particles/module.h"
#include "activities/slime_games/module.h"
#include "activities/sprites/module.h"
#include "activities/touch/module.h"
#include "activities/widgets/module.h"
#include "core/loaders/module.h"
#include "core/lua/module.h"
#include "core/services/module.h"
#include "core/util/module.h"
#include "core/util/util.h"
#include "engine/assets/module.h"
#include "engine/audio/module.h"
#include "engine/graphics/module.h"
#include "engine/graphics/sorting_layers.h"
#include "engine/input/module.h"
#include "engine/physics/module.h"
#include "engine/platform/module.h"
#include "engine/reflect/registry.h"
#include "engine/scene/layers.h"
#include "engine/scene/module.h"
#include "engine/scene/tween/module.h"
#include "engine/script/module.h"
#include "engine/ui/controls/module.h"
#include "engine/ui/module.h"
#include "engine/ui/tween/module.h"
#include "launcher/module.h"
#include "sdk/module.h"
#include "slime/collection/module.h"
#include "slime/hosts/module.h"
#include "slime/records/module.h"
#include "slime/simulation/module.h"

namespace vantro {
namespace {

// The index that RegisterEverything gives to the layer named "ChildAddIn".
constexpr int decorationLayer = 8;

// Neither the core nor the SDK knows the other.
void AddSdkMembers(Description<Util> type) {
    // Both functions are added as static members of Util, though Util's own module does not know
    // them; this file includes both sides and so can join them.
    type.StaticMethod("SendEventMap", &SendEventMap);
    type.StaticMethod("SendCanShowInterstitialAd", &SendCanShowInterstitialAd);
}

}  // namespace

void RegisterEverything() {
    Service<Layers>().Define(decorationLayer, "ChildAddIn");
    // The assignment replaces the whole list, so the default layer has to be named again here,
    // between the other two.
    Service<SortingLayers>().names = {"Background", SortingLayers::defaultName, "Foreground"};

    Registry& registry = Service<Registry>();
    RegisterScene(registry);
    RegisterPlatform(registry);
    RegisterAudio(registry);
    RegisterAssets(registry);
    RegisterGraphics(registry);
    RegisterUiDrawing(registry);
    RegisterInput(registry);
    RegisterPhysics(registry);
    RegisterSlimeRecords(registry);
    RegisterTweens(registry);
    RegisterScript(registry);
    RegisterLuaHost(registry);
    RegisterUiControls(registry);
    RegisterUiTweens(registry);
    RegisterLoaders(registry);
    RegisterSlimeGames(registry);
    RegisterServices(registry);
    RegisterUtilities(registry);
    RegisterSdk(registry);
    // Extend adds to the description of Util, so this stands after RegisterUtilities and
    // RegisterSdk; keep it there when the calls are reordered.
    AddSdkMembers(registry.Extend<Util>());
    RegisterLauncher(registry);
    RegisterSprites(registry);
    RegisterTouch(registry);
    RegisterWidgets(registry);
    RegisterPainting(registry);
    RegisterParticles(registry);
    RegisterSimulation(registry);
    RegisterSlimeHosts(registry);
    RegisterSlimeCollection(registry);
}

}  // namespace vantro
