/*
 * Declares the step that adds the launcher's types to a registry.
 */
#pragma once

namespace vantro {

class Registry;

void RegisterLauncher(Registry& registry);

}  // namespace vantro
