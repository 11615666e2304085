// A sound as an asset, for sources to play.
#pragma once

#include <memory>

#include "engine/audio/sound.h"
#include "engine/reflect/object.h"

namespace vantro {

class SoundBuffer;

class AudioClip : public Object {
public:
    explicit AudioClip(Sound sound);

    static void Describe(Description<AudioClip>& type);

    float Length() const { return length_; }  // Seconds.

    // The mixer's copy, made when the clip is first played. A voice shares it, and so may outlive the clip.
    const std::shared_ptr<SoundBuffer>& Buffer();

private:
    Sound sound_;  // Until the mixer has it.
    float length_;
    std::shared_ptr<SoundBuffer> buffer_;
};

}  // namespace vantro
