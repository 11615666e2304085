/*
 * Adds the `SQLite` class alone, which `RegisterServices` adds among the others.
 */
#include "core/services/store_module.h"

#include "core/services/sqlite.h"
#include "engine/reflect/registry.h"

namespace vantro {

void RegisterKeyValueStore(Registry& registry) {
    registry.Add<SQLite>();
}

}  // namespace vantro
