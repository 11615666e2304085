#pragma once

namespace vantro {

class Registry;

// The audio manager, the message buses, the object pool and the key-value store.
void RegisterServices(Registry& registry);

}  // namespace vantro
