#pragma once

namespace vantro {

class Registry;

// The scene's classes, and the value types and services of the folders below it.
void RegisterScene(Registry& registry);

}  // namespace vantro
