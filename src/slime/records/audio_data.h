// A slime's sound by value. A saved slime names a built-in clip; a script's look description names a clip in a bundle.
#pragma once

#include <string>

#include "engine/reflect/object.h"
#include "slime/records/slime_version.h"

namespace vantro {

class AudioSource;
class SlimeCore;

struct AudioSourceData {
    AudioSourceData() = default;
    explicit AudioSourceData(const AudioSource& source);

    static void Describe(Description<AudioSourceData>& type);

    // A missing clip is logged, and leaves the source silent.
    void Apply(AudioSource& source) const;

    std::string clipName;
    float pitch = 0;
    float volume = 0;
    Bytes version = CurrentVersionBytes();
};

namespace slime_impl {

struct AudioData {
    static void Describe(Description<AudioData>& type);

    // Has `target` load the clip into the source.
    void Apply(SlimeCore& target, AudioSource* source) const;

    std::string bundleName;
    std::string clipName;
    float pitch = 0;
    float volume = 0;
};

}  // namespace slime_impl
}  // namespace vantro
