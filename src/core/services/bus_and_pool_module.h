#pragma once

namespace vantro {

class Registry;

// The message buses and the object pool.
void RegisterBusAndPool(Registry& registry);

}  // namespace vantro
