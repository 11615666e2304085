/*
 * Declares the platform's registration, naming `Registry` ahead so that includers need not its
 * full definition.
 */
#pragma once

namespace vantro {

class Registry;

void RegisterPlatform(Registry& registry);

}  // namespace vantro
