// The mixer's own objects: a sound that it holds, and one playing of it.
#pragma once

#include <memory>

#include "engine/audio/sound.h"

namespace vantro {

class AudioOutput;

class SoundBuffer {
public:
    explicit SoundBuffer(const Sound& sound);
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;
    ~SoundBuffer();

    unsigned Id() const { return id_; }

private:
    std::shared_ptr<AudioOutput> output_;
    unsigned id_ = 0;
};

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

// Plays from its construction to its end or its destruction. Where the mixer has no voice to spare, it ends at once.
class Voice {
public:
    Voice(std::shared_ptr<SoundBuffer> buffer, const VoiceSettings& settings);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Apply(const VoiceSettings& settings) const;
    bool IsPlaying() const;

private:
    std::shared_ptr<SoundBuffer> buffer_;
    unsigned id_ = 0;
};

}  // namespace vantro
