/*
 * Holds the settings of a source and at most one voice. The setters store a value and pass it to
 * the voice if there is one, while `Play` builds a new voice from what is stored. Enabling may
 * start it, `LateUpdate` drops it when it has ended, and disabling stops it.
 */
#include "engine/audio/audio_source.h"

#include "engine/reflect/describe.h"

namespace vantro {

void AudioSource::Describe(Description<AudioSource>& type) {
    type.Name("VantroEngine.AudioSource").Base<Component>();
    type.Property("clip", &AudioSource::Clip, &AudioSource::SetClip).Stored();
    type.Property("volume", &AudioSource::Volume, &AudioSource::SetVolume).Stored();
    type.Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch).Stored();
    type.Property("loop", &AudioSource::Loop, &AudioSource::SetLoop).Stored();
    type.Field("playOnAwake", &AudioSource::playOnAwake);
    type.Property("isPlaying", &AudioSource::IsPlaying);
    type.Method("Play", &AudioSource::Play);
    type.Method("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(AudioClip* clip) {
    // Setting the same clip again lets it play on.
    if (clip != clip_) Stop();
    clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
    settings_.volume = Clamp01(volume);
    if (voice_) voice_->Apply(settings_);
}

void AudioSource::SetPitch(float pitch) {
    settings_.pitch = pitch;
    if (voice_) voice_->Apply(settings_);
}

void AudioSource::SetLoop(bool loop) {
    settings_.loop = loop;
    if (voice_) voice_->Apply(settings_);
}

void AudioSource::Play() {
    // `emplace` destroys a voice that is still playing before it builds the next, so `Play`
    // restarts the clip.
    if (clip_ && IsActiveAndEnabled()) voice_.emplace(clip_->Buffer(), settings_);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

// Voices are few: one that has ended, or whose clip was destroyed, is given back.
void AudioSource::LateUpdate() {
    if (!IsPlaying()) Stop();
}

}  // namespace vantro
