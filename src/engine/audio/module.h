/*
 * Declares the audio registration, needing the registry by name alone.
 */
#pragma once

namespace vantro {

class Registry;

void RegisterAudio(Registry& registry);

}  // namespace vantro
