// Plays one clip at a time, the same from wherever its object is. It falls silent when it is disabled.
#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "engine/scene/component.h"

namespace vantro {

class AudioSource : public Component {
public:
    static void Describe(Description<AudioSource>& type);

    bool playOnAwake = true;  // Whenever it is enabled with a clip.

    AudioClip* Clip() const { return clip_; }
    void SetClip(AudioClip* clip);  // Another clip stops the present one.
    float Volume() const { return settings_.volume; }
    void SetVolume(float volume);  // 0 to 1.
    float Pitch() const { return settings_.pitch; }
    void SetPitch(float pitch);  // The speed: 2 is an octave up and half as long.
    bool Loop() const { return settings_.loop; }
    void SetLoop(bool loop);

    // From the start. Does nothing without a clip, or while disabled.
    void Play();
    void Stop() { voice_.reset(); }
    bool IsPlaying() const { return clip_ && voice_ && voice_->IsPlaying(); }

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    Ref<AudioClip> clip_;
    VoiceSettings settings_;
    std::optional<Voice> voice_;
};

}  // namespace vantro
