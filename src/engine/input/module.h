/*
 * Declares the registration of input types, with `Registry` only forward declared.
 */
#pragma once

namespace vantro {

class Registry;

void RegisterInput(Registry& registry);

}  // namespace vantro
