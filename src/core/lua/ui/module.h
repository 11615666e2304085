#pragma once

namespace vantro {

class Registry;

// What carries the UI's events into scripts.
void RegisterLuaUi(Registry& registry);

}  // namespace vantro
