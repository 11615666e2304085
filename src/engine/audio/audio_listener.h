// The one ear of the run: the volume and the pause of all sound. Nothing is opened until the first sound plays.
#pragma once

#include <memory>

#include "engine/reflect/object.h"

namespace vantro {

class AudioOutput;

class AudioListener {
public:
    AudioListener();

    static void Describe(Description<AudioListener>& type);

    // Set by a window before any sound plays. Otherwise sound is mixed unheard, in step with the engine's clock.
    bool useSoundCard = false;

    float Volume() const { return volume_; }
    void SetVolume(float volume);  // 0 to 1.

    // Paused sounds hold their place, and still count as playing.
    bool IsPaused() const { return paused_; }
    void SetPaused(bool paused);

    // How loud the last frame's mix was, as its root mean square; 0 on a sound card.
    float Level() const;

    const std::shared_ptr<AudioOutput>& Output();

private:
    std::shared_ptr<AudioOutput> output_;
    float volume_ = 1;
    bool paused_ = false;
};

}  // namespace vantro
