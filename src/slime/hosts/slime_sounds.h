// A slime's seven sound sources, and when and how loud they play. A source that is missing, or has no clip, is silent.
#pragma once

#include <span>
#include <string>

#include "engine/audio/audio_source.h"
#include "slime/simulation/soft_body.h"

namespace vantro {

class SlimeSounds {
public:
    Ref<AudioSource> audioSlimeMove;  // Always playing, as loud as the fingers are fast.
    Ref<AudioSource> audioSlimeStart;
    Ref<AudioSource> audioSlimeStop;
    Ref<AudioSource> audioBubble;
    Ref<AudioSource> audioBubblePop;
    Ref<AudioSource> audioDrip;  // These two are played by others.
    Ref<AudioSource> audioPour;

protected:
    // From the descendant "Sounds", in the order above.
    void FindSounds(GameObject& slime);
    // The start and stop sounds vary around the levels that they have now.
    void KeepSoundLevels();
    void KeepLevelsOf(const AudioSource* source);

    // Before each step.
    void TendSounds(bool isShown);
    void SoundTouchDown(const SlimeTunables& tunables);
    // After each step.
    void SoundStep(std::span<const FingerStroke> fingers, const StepEvents& events, const SlimeTunables& tunables);

private:
    // Makes a sound a little different each time, so that it does not tire.
    struct Variation {
        void Play(AudioSource* source);
        void RestoreIfOver(AudioSource* source);

        float volume = 1;
        float pitch = 1;
        bool isVaried = false;
    };

    Variation start_;
    Variation stop_;
    std::string moveClipName_;
    float targetMoveVolume_ = 0;
};

}  // namespace vantro
