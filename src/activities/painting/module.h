/*
 * Declares the call that registers the painting types and decoders.
 */
#pragma once

namespace vantro {

class Registry;

void RegisterPainting(Registry& registry);

}  // namespace vantro
