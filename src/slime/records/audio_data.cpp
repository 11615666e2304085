/*
 * Copies an audio source's clip name, pitch and volume into a record, and sets them on a source
 * again. The clip travels by name alone, so applying the record has to look it up among the
 * built-in resources. Both record types also describe their fields to the reflection layer, under
 * the names given here.
 */
#include "slime/records/audio_data.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/reflect/describe.h"
#include "slime/records/resource_folders.h"
#include "slime/records/slime_view_helper.h"

namespace vantro {

void AudioSourceData::Describe(Description<AudioSourceData>& type) {
    type.Name("AudioSourceData").Native();
    type.Field("clipName", &AudioSourceData::clipName);
    type.Field("pitch", &AudioSourceData::pitch);
    type.Field("volume", &AudioSourceData::volume);
    type.Field("version", &AudioSourceData::version);
}

// A source without a clip gives an empty name, since a null clip cannot be asked for one.
AudioSourceData::AudioSourceData(const AudioSource& source)
    : clipName(source.Clip() ? source.Clip()->Name() : ""), pitch(source.Pitch()), volume(source.Volume()) {}

void AudioSourceData::Apply(AudioSource& source) const {
    // A clip named "bell" is looked up as "Audio/bell".
    const Ref<AudioClip> clip = LoadResource<AudioClip>(audioPath + clipName);
    if (!clip) SlimeViewHelper::ShowLog("加载Audio 失败：" + clipName);
    // Set even when the lookup gave null, so that the source does not keep the clip it had before.
    source.SetClip(clip);
    source.SetPitch(pitch);
    source.SetVolume(volume);
}

void slime_impl::AudioData::Describe(Description<AudioData>& type) {
    type.Name("SlimeImpl.AudioData");
    type.Constructor<>();
    // The two strings are the bundle and then the clip, the two numbers pitch and then volume, in
    // the order of the fields.
    type.Constructor<std::string, std::string, float, float>();
    type.Field("bundleName", &AudioData::bundleName);
    type.Field("clipName", &AudioData::clipName);
    type.Field("pitch", &AudioData::pitch);
    type.Field("volume", &AudioData::volume);
}

}  // namespace vantro
