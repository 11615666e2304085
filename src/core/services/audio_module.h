/*
 * Declares the function that registers the audio manager with a registry.
 */
#pragma once

namespace vantro {

class Registry;

void RegisterAudioManager(Registry& registry);

}  // namespace vantro
