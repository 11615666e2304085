#pragma once

namespace vantro {

class Registry;

// The Lua host, the launch configuration, and the components that bind scene objects to scripts.
void RegisterLuaHost(Registry& registry);

}  // namespace vantro
