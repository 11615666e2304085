/*
 * Registers the audio types, and a decoder that turns the bytes of WAV, OGG and MP3 files into
 * clips. The samples are decoded at load, before any playback.
 */
#include "engine/audio/module.h"

#include "engine/assets/asset_decoders.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/reflect/registry.h"

namespace vantro {

void RegisterAudio(Registry& registry) {
    registry.Add<AudioClip, AudioSource, AudioListener>();
    Service<AssetDecoders>().Add<AudioClip>({".wav", ".ogg", ".mp3"}, [](const AssetFile& file) -> Ref<Object> {
        return Create<AudioClip>(DecodeSound(file.bytes));
    });
}

}  // namespace vantro
