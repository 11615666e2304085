/*
 * Describes AudioManager and its LoadPath to the reflection system under the names that scripts
 * use. The overloaded playing methods are each picked by their exact signature. Two volumes appear
 * as properties that store nothing themselves: one belongs to the listener, the other to the
 * background source.
 */
#include "core/services/audio_manager.h"
#include "engine/audio/audio_listener.h"
#include "engine/reflect/describe.h"

namespace vantro {
namespace {

using Path = const std::string&;

// A member pointer does not carry default arguments, so they are repeated here and must be kept
// equal to those in the class. They fill the trailing parameters: PlaySoundEffect with only a path
// gets volume 1, delay 0 and the search path.
void DescribePlaying(Description<AudioManager>& type) {
    using Self = AudioManager;
    type.Method("PlaySoundEffect", Overload<void(Path, float, float, bool)>(&Self::PlaySoundEffect))
        .Defaults(1.0f, 0.0f, true);
    type.Method("PlaySoundEffect", Overload<void(AudioClip*, float, float)>(&Self::PlaySoundEffect))
        .Defaults(1.0f, 0.0f);
    type.Method("PlayMusic",
                Overload<Self::MaybeText(const Self::MaybeText&, float, bool, bool, bool)>(&Self::PlayMusic))
        .Defaults(1.0f, true, false, true);
    type.Method("PlayMusic", Overload<Self::MaybeText(AudioClip*, float, bool, bool)>(&Self::PlayMusic))
        .Defaults(1.0f, true, false);
    type.Method("PlayBgMusic", Overload<void(Path, bool, bool)>(&Self::PlayBgMusic)).Defaults(true, true);
    type.Method("PlayBgMusic", Overload<void(AudioClip*, bool)>(&Self::PlayBgMusic)).Defaults(true);
}

}  // namespace

void Describe(Description<AudioManager::LoadPath>& type) {
    type.Name("AudioManager.LoadPath")
        .Enumerators({{"Resources", AudioManager::LoadPath::Resources},
                      {"StreamingAssets", AudioManager::LoadPath::StreamingAssets}});
}

void AudioManager::Describe(Description<AudioManager>& type) {
    type.Name("AudioManager").Base<Component>();
    // Reading this can create the manager, since Instance() gets or creates the singleton.
    type.StaticProperty("Instance", &Instance);
    type.Field("loadPath", &AudioManager::loadPath);
    type.Field("searchPath", &AudioManager::searchPath);
    // Acts on the listener; below 0.01, new sound effects are not started.
    type.Property(
        "volume", [](AudioManager&) { return Service<AudioListener>().Volume(); },
        [](AudioManager&, float volume) { Service<AudioListener>().SetVolume(volume); });
    // BgmAudioSource() dereferences the source that Awake sets up, so neither accessor may run
    // before Awake has.
    type.Property(
        "bgMusicVolume", [](AudioManager& self) { return self.BgmAudioSource().Volume(); },
        [](AudioManager& self, float volume) { self.BgmAudioSource().SetVolume(volume); });
    type.Property("BgmAudioSource", &AudioManager::BgmAudioSource);
    DescribePlaying(type);
    type.Method("GetMusicByGUID", &AudioManager::GetMusicByGuid);
    type.Method("GetMusicByPath", &AudioManager::GetMusicByPath);
    type.Method("StopSoundEffect", &AudioManager::StopSoundEffect);
    type.Method("StopMusicByGUID", &AudioManager::StopMusicByGuid);
    type.Method("StopMusicByPath", &AudioManager::StopMusicByPath);
    type.Method("StopBgMusic", &AudioManager::StopBgMusic);
    type.Method("StopAll", &AudioManager::StopAll).Defaults(false);
}

}  // namespace vantro
