// Plays sound for the scripts: background music on one source, any number of music channels, and effects that remove
// themselves. Channels and effects are children of its object, so they carry on through a scene load.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/audio/audio_source.h"

namespace vantro {

class AudioManager : public Component {
public:
    using MaybeText = std::optional<std::string>;

    // A built-in resource plays at once. A file plays when it has arrived; an updated copy wins over the packaged one.
    enum class LoadPath { Resources, StreamingAssets };

    static AudioManager& Instance();

    static void Describe(Description<AudioManager>& type);

    LoadPath loadPath = LoadPath::Resources;
    std::string searchPath;  // Put before a clip's path.

    AudioSource& BgmAudioSource() const { return *background_; }
    // With `isContinue`, a clip that is playing already is not begun again.
    void PlayBgMusic(const std::string& resourcePath, bool isContinue = true, bool useSearchPath = true);
    void PlayBgMusic(AudioClip* clip, bool isContinue = true);
    void StopBgMusic() { background_->Stop(); }

    // Nothing happens while all sound is turned down.
    void PlaySoundEffect(const std::string& resourcePath, float volume = 1, float delay = 0, bool useSearchPath = true);
    void PlaySoundEffect(AudioClip* clip, float volume = 1, float delay = 0);
    // The first one whose name contains the text.
    void StopSoundEffect(const std::string& resourcePath);

    // The channel's GUID; nothing without a clip, or while its file has yet to arrive. A path has one channel.
    MaybeText PlayMusic(const MaybeText& resourcePath, float volume = 1, bool isLoop = true, bool dontDestroy = false,
                        bool useSearchPath = true);
    MaybeText PlayMusic(AudioClip* clip, float volume = 1, bool isLoop = true, bool dontDestroy = false);
    AudioSource* GetMusicByGuid(const std::string& guid) const;
    AudioSource* GetMusicByPath(const std::string& path) const;
    void StopMusicByGuid(const std::string& guid);
    void StopMusicByPath(const std::string& path);

    void StopAll(bool stopBgMusic = false);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    using Channels = std::map<std::string, Ref<AudioSource>>;
    using ClipUse = std::function<void(AudioClip&)>;

    // False when it is known at once that there is no such clip.
    bool LoadClip(const std::string& resourcePath, bool useSearchPath, const ClipUse& use);
    AudioSource& AddSource(GameObject& object, AudioClip& clip, float volume);
    MaybeText GuidOf(const AudioSource* channel) const;

    Ref<AudioSource> background_;
    Channels musicByGuid_;
    Channels musicByPath_;  // Those of them that were started by path.
};

void Describe(Description<AudioManager::LoadPath>& type);

}  // namespace vantro
