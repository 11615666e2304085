/*
 * Declares the step that registers the key-value store by itself.
 */
#pragma once

namespace vantro {

class Registry;

void RegisterKeyValueStore(Registry& registry);

}  // namespace vantro
