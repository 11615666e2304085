#pragma once

namespace vantro {

class Registry;

// The classes of the Lua binding itself.
void RegisterScript(Registry& registry);

}  // namespace vantro
