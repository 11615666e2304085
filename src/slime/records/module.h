/*
 * Declares the call that adds the slime record types to a registry.
 */
#pragma once

namespace vantro {

class Registry;

void RegisterSlimeRecords(Registry& registry);

}  // namespace vantro
