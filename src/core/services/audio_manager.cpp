/*
 * Loads clips from built-in resources or files and plays them on sources on or below the manager's
 * own object. Playing by path goes through LoadClip, which hands the clip to a callback, at once
 * for a resource and later for a file; the callback calls the overload that takes a clip. Music
 * channels are listed by GUID and, if started by path, by path too, with both maps referring to
 * the same source. FixedUpdate drops channels that have ended, while each effect has its own task
 * that destroys its object.
 */
#include "core/services/audio_manager.h"

#include "core/loaders/base_urls.h"
#include "engine/assets/resources.h"
#include "engine/assets/url_wait.h"
#include "engine/audio/audio_listener.h"
#include "engine/base/guid.h"
#include "engine/base/log.h"
#include "engine/scene/singleton.h"

namespace vantro {
namespace {

using Channels = std::map<std::string, Ref<AudioSource>>;

// Tests the listener's volume, not that of a source: 0.005 counts as muted, 0.01 does not.
bool IsMuted() {
    constexpr float quietest = 0.01f;
    return Service<AudioListener>().Volume() < quietest;
}

Ref<AudioClip> DecodeClip(ByteView file) {
    try {
        return Create<AudioClip>(DecodeSound(file));
    } catch (const Error&) {
        return nullptr;
    }
}

// Path and callback are taken by value because the task outlives the call that started it, whose
// arguments may be gone when the file arrives.
Task LoadClipFile(std::string path, std::function<void(AudioClip&)> use) {
    UrlRequest request(NewestUrlOf(path));
    co_await WaitFor(request);
    if (request.Failed()) {
        LogWarning("Sound not found: {}", request.ErrorText());
    } else if (const Ref<AudioClip> clip = DecodeClip(request.Data())) {
        use(*clip);
    }
}

Task PlayOnce(Ref<AudioSource> source, float delay) {
    const Ref<GameObject> object = &source->GetGameObject();
    // Read before the wait, since the source may be gone after it.
    const float length = source->Clip()->Length();
    if (delay > 0) co_await WaitSeconds(delay);
    // StopSoundEffect or StopAll can remove the source during the delay, so it is tested again
    // here.
    if (source) source->Play();
    // Counted from the start of playing: with a delay of 0.5 s and a clip of 2 s, the object goes
    // after about 2.5 s.
    co_await WaitSeconds(length);
    Destroy(object);
}

AudioSource* Find(const Channels& channels, const std::string& key) {
    const auto found = channels.find(key);
    return found == channels.end() ? nullptr : found->second.Get();
}

void Discard(AudioSource& source) {
    source.Stop();
    Destroy(&source.GetGameObject());
}

// Takes a channel out of both maps and destroys its object. The other map has different keys, so
// it is searched by source, and this happens before the source is discarded. A key whose source is
// already gone is still erased; an unknown key changes nothing.
void StopChannel(Channels& channels, const std::string& key, Channels& others) {
    if (AudioSource* source = Find(channels, key)) {
        std::erase_if(others, [&](const auto& other) { return other.second.Get() == source; });
        Discard(*source);
    }
    channels.erase(key);
}

}  // namespace

AudioManager& AudioManager::Instance() {
    return Singleton<AudioManager>::GetOrCreate();
}

void AudioManager::Awake() {
    if (!Singleton<AudioManager>::Claim(*this, "[AudioManager]")) return;
    background_ = GetGameObject().GetComponent<AudioSource>();
    // A source that is already on the object is used with its own settings; the loop and awake
    // settings below go only to a new one.
    if (background_) return;
    background_ = &GetGameObject().AddComponent<AudioSource>();
    background_->playOnAwake = false;
    background_->SetLoop(true);
}

// For a file it returns true before anything is known about the file, and LoadClipFile logs a
// failed request later. For a resource, `use` has already run when this returns true.
bool AudioManager::LoadClip(const std::string& resourcePath, bool useSearchPath, const ClipUse& use) {
    // Joined without a separator, so the prefix needs its own slash: "Sound/" and "click" give
    // "Sound/click".
    const std::string path = (useSearchPath ? searchPath : "") + resourcePath;
    if (loadPath == LoadPath::StreamingAssets) {
        StartTask(LoadClipFile(path, use));
        return true;
    }
    const Ref<AudioClip> clip = LoadResource<AudioClip>(path);
    if (clip) use(*clip);
    return clip;
}

AudioSource& AudioManager::AddSource(GameObject& object, AudioClip& clip, float volume) {
    // StopSoundEffect and StopAll look for sources below the manager's object, so a source outside
    // it would escape them.
    object.GetTransform().SetParent(&GetTransform());
    auto& source = object.AddComponent<AudioSource>();
    source.SetVolume(volume);
    source.SetClip(&clip);
    return source;
}

void AudioManager::PlayBgMusic(const std::string& resourcePath, bool isContinue, bool useSearchPath) {
    LoadClip(resourcePath, useSearchPath, [=, this](AudioClip& clip) { PlayBgMusic(&clip, isContinue); });
}

void AudioManager::PlayBgMusic(AudioClip* clip, bool isContinue) {
    if (!clip || (isContinue && background_->Clip() == clip && background_->IsPlaying())) return;
    background_->SetClip(clip);
    background_->Play();
}

void AudioManager::PlaySoundEffect(const std::string& resourcePath, float volume, float delay, bool useSearchPath) {
    // While muted, nothing is even loaded. The overload for a clip tests again, because a file can
    // arrive after the volume has changed.
    if (IsMuted()) return;
    const bool found = LoadClip(resourcePath, useSearchPath, [=, this](AudioClip& clip) {
        // The name is the path as given, without the search prefix, and the effect's object is
        // created under it.
        clip.SetName(resourcePath);
        PlaySoundEffect(&clip, volume, delay);
    });
    if (!found) LogWarning("Sound not found: {}", resourcePath);
}

void AudioManager::PlaySoundEffect(AudioClip* clip, float volume, float delay) {
    if (!clip || IsMuted()) return;
    StartTask(PlayOnce(&AddSource(GameObject::New(clip->Name()), *clip, volume), delay));
}

void AudioManager::StopSoundEffect(const std::string& resourcePath) {
    for (AudioSource* source : GetGameObject().GetComponentsInChildren<AudioSource>()) {
        // Passes over looping channels and the manager's own object. An empty text matches the
        // first source that is left.
        const bool isEffect = !source->Loop() && &source->GetGameObject() != &GetGameObject();
        if (isEffect && source->Name().find(resourcePath) != std::string::npos) return Discard(*source);
    }
}

AudioManager::MaybeText AudioManager::PlayMusic(const MaybeText& resourcePath, float volume, bool isLoop,
                                                bool dontDestroy, bool useSearchPath) {
    const std::string path = resourcePath.value_or("");
    if (path.empty()) {
        LogWarning("PlayMusic got Null or empty resourcePath");
        return resourcePath;
    }
    // A channel that is still playing is left alone. One that has stopped but is still listed
    // starts again with the new loop setting and its old volume.
    if (AudioSource* channel = GetMusicByPath(path); !channel) {
        LoadClip(path, useSearchPath, [=, this](AudioClip& clip) {
            // The clip is a reference, so PlayMusic gets a non-null pointer and returns a GUID,
            // which makes the dereference valid.
            musicByPath_[path] = GetMusicByGuid(*PlayMusic(&clip, volume, isLoop, dontDestroy));
        });
    } else if (!channel->IsPlaying()) {
        channel->SetLoop(isLoop);
        channel->Play();
    }
    // Looked up afresh, because the load above may just have listed the channel.
    return GuidOf(GetMusicByPath(path));
}

AudioManager::MaybeText AudioManager::PlayMusic(AudioClip* clip, float volume, bool isLoop, bool dontDestroy) {
    if (!clip) return std::nullopt;
    const std::string guid = Guid::New().ToString();
    GameObject& object = GameObject::New("Music_" + guid);
    if (dontDestroy) object.KeepAcrossScenes();
    AudioSource& channel = AddSource(object, *clip, volume);
    channel.SetLoop(isLoop);
    channel.Play();
    // From here on FixedUpdate watches the channel and removes it once it stops, unless it loops.
    musicByGuid_[guid] = &channel;
    return guid;
}

AudioManager::MaybeText AudioManager::GuidOf(const AudioSource* channel) const {
    for (const auto& [guid, source] : musicByGuid_) {
        // The null test keeps a missing channel from matching an entry whose source is gone.
        if (channel && source.Get() == channel) return guid;
    }
    return std::nullopt;
}

AudioSource* AudioManager::GetMusicByGuid(const std::string& guid) const {
    return Find(musicByGuid_, guid);
}

AudioSource* AudioManager::GetMusicByPath(const std::string& path) const {
    return Find(musicByPath_, path);
}

void AudioManager::StopMusicByGuid(const std::string& guid) {
    StopChannel(musicByGuid_, guid, musicByPath_);
}

void AudioManager::StopMusicByPath(const std::string& path) {
    StopChannel(musicByPath_, path, musicByGuid_);
}

void AudioManager::FixedUpdate() {
    // Collected first, because StopMusicByGuid erases from the map that the loop walks through.
    std::vector<std::string> finished;
    for (const auto& [guid, source] : musicByGuid_) {
        if (!source || (!source->Loop() && !source->IsPlaying())) finished.push_back(guid);
    }
    for (const std::string& guid : finished) StopMusicByGuid(guid);
}

void AudioManager::StopAll(bool stopBgMusic) {
    for (const auto& [guid, source] : std::exchange(musicByGuid_, {})) {
        if (source) Discard(*source);
    }
    musicByPath_.clear();
    // Effects are in neither map, so they are reached as children of the manager's object.
    for (const Transform* child : GetTransform().Children()) Destroy(&child->GetGameObject());
    if (stopBgMusic) StopBgMusic();
}

}  // namespace vantro
