/*
 * Keeps the volume and pause of all sound, and passes them to an output that is made on demand.
 * Until `Output` is first called, changes rest in the fields alone. From then on the setters reach
 * the output directly, and the frame's sound phase moves its time on.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_output.h"
#include "engine/base/clock.h"
#include "engine/reflect/describe.h"
#include "engine/scene/frame.h"

namespace vantro {

AudioListener::AudioListener() {
    // The unscaled interval keeps sound running when `timeScale` is 0.
    Service<Frame>().On(Phase::Sound, [this] {
        if (output_) output_->Advance(Service<Clock>().UnscaledDeltaTime());
    });
}

void AudioListener::Describe(Description<AudioListener>& type) {
    type.Name("VantroEngine.AudioListener");
    type.StaticProperty(
        "volume", [] { return Service<AudioListener>().Volume(); },
        [](float volume) { Service<AudioListener>().SetVolume(volume); });
    type.StaticProperty(
        "pause", [] { return Service<AudioListener>().IsPaused(); },
        [](bool paused) { Service<AudioListener>().SetPaused(paused); });
}

void AudioListener::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    if (output_) output_->SetVolume(volume_);
}

void AudioListener::SetPaused(bool paused) {
    paused_ = paused;
    if (output_) output_->SetPaused(paused_);
}

float AudioListener::Level() const {
    return output_ ? output_->Level() : 0;
}

const std::shared_ptr<AudioOutput>& AudioListener::Output() {
    if (!output_) {
        output_ = std::make_shared<AudioOutput>(useSoundCard);
        // Settings made before the output existed take effect here.
        output_->SetVolume(volume_);
        output_->SetPaused(paused_);
    }
    return output_;
}

}  // namespace vantro
