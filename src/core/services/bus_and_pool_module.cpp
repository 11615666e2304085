/*
 * Adds the message buses, the bus's helper component, the broadcast exception and the pool manager
 * to the reflection registry.
 */
#include "core/services/bus_and_pool_module.h"

#include "core/services/messenger.h"
#include "core/services/messenger_behaviour.h"
#include "core/services/pool_manager.h"
#include "engine/reflect/registry.h"

namespace vantro {

void RegisterBusAndPool(Registry& registry) {
    registry.Add<Messenger, MessengerHelper, BroadcastException, MessengerBehaviour, PoolManager>();
}

}  // namespace vantro
