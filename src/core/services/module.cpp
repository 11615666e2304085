/*
 * Adds the service classes to the registry in two groups: audio, pool and store first, then both
 * message buses with their keeper and exception.
 */
#include "core/services/module.h"

#include "core/services/audio_manager.h"
#include "core/services/messenger.h"
#include "core/services/messenger_behaviour.h"
#include "core/services/pool_manager.h"
#include "core/services/sqlite.h"
#include "engine/reflect/registry.h"

namespace vantro {

void RegisterServices(Registry& registry) {
    registry.Add<AudioManager, AudioManager::LoadPath, PoolManager, SQLite>();
    registry.Add<Messenger, MessengerHelper, BroadcastException, MessengerBehaviour>();
}

}  // namespace vantro
