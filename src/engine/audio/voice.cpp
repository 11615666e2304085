/*
 * Wraps OpenAL buffers and sources in objects that delete them. A voice shares its buffer and the
 * buffer shares the output, so the device outlasts whatever still uses it. A voice that got no
 * source keeps the id 0, and its methods then leave OpenAL alone.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <utility>

#include <AL/al.h>

#include "engine/audio/audio_listener.h"
#include "engine/base/engine.h"

namespace vantro {
namespace {

constexpr float highestPitch = 10;

}  // namespace

SoundBuffer::SoundBuffer(const Sound& sound) : output_(Service<AudioListener>().Output()) {
    alGenBuffers(1, &id_);
    alBufferData(id_, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound.samples.data(),
                 static_cast<ALsizei>(sound.samples.size() * sizeof(int16_t)), sound.frequency);
}

SoundBuffer::~SoundBuffer() {
    alDeleteBuffers(1, &id_);
}

Voice::Voice(std::shared_ptr<SoundBuffer> buffer, const VoiceSettings& settings) : buffer_(std::move(buffer)) {
    alGenSources(1, &id_);
    if (!id_) return;
    alSourcei(id_, AL_BUFFER, static_cast<ALint>(buffer_->Id()));
    Apply(settings);
    alSourcePlay(id_);
}

// The source is deleted before `buffer_` is released, because OpenAL refuses to delete a buffer
// that a source still uses.
Voice::~Voice() {
    if (id_) alDeleteSources(1, &id_);
}

void Voice::Apply(const VoiceSettings& settings) const {
    if (!id_) return;
    alSourcef(id_, AL_GAIN, settings.volume);
    // A pitch of 12 plays as 10, and one of -1 as 0.
    alSourcef(id_, AL_PITCH, settings.pitch > 0 ? std::min(settings.pitch, highestPitch) : 0);
    alSourcei(id_, AL_LOOPING, settings.loop);
}

bool Voice::IsPlaying() const {
    ALint state = AL_STOPPED;
    if (id_) alGetSourcei(id_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace vantro
