/*
 * Keeps decoded samples until the first playback, then hands them to the mixer.
 */
#include "engine/audio/audio_clip.h"

#include <utility>

#include "engine/audio/voice.h"
#include "engine/reflect/describe.h"

namespace vantro {

// The length is measured here because `Buffer` empties `sound_` later. `sound_` must stay declared
// before `length_`.
AudioClip::AudioClip(Sound sound) : sound_(std::move(sound)), length_(sound_.Seconds()) {}

void AudioClip::Describe(Description<AudioClip>& type) {
    type.Name("VantroEngine.AudioClip").Base<Object>();
    type.Property("length", &AudioClip::Length);
}

const std::shared_ptr<SoundBuffer>& AudioClip::Buffer() {
    if (!buffer_) buffer_ = std::make_shared<SoundBuffer>(std::exchange(sound_, {}));
    return buffer_;
}

}  // namespace vantro
