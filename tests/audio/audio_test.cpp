/*
 * Makes sine tones, encodes them with libsndfile, and follows them through the engine's decoder,
 * audio sources and mixer. Time passes only as the tests step frames, so playing time is counted
 * in frames and loudness is read from the listener after a few steps.
 */
#include <sndfile.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/io/files.h"
#include "engine/scene/instantiate.h"
#include "support/engine_test.h"

namespace vantro {
namespace {

constexpr int frequency = 22050;

std::vector<float> Tone(float seconds, float amplitude) {
    // 0.2 seconds give 4410 samples.
    std::vector<float> levels(RoundToInt(seconds * frequency));
    for (size_t i = 0; i < levels.size(); ++i) levels[i] = amplitude * std::sin(2 * pi * 600 * i / frequency);
    return levels;
}

class AudioTest : public EngineTest {
protected:
    // Goes through a file in the data folder, overwritten by each call. The levels are taken as
    // interleaved, so their number must be a multiple of `channels`: 4410 makes 735 frames of 6.
    Bytes Encode(const std::vector<float>& levels, int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16, int channels = 1) {
        SF_INFO info{.samplerate = frequency, .channels = channels, .format = format};
        SNDFILE* file = sf_open((dataFolder / "sound").c_str(), SFM_WRITE, &info);
        sf_write_float(file, levels.data(), std::ssize(levels));
        sf_close(file);
        return ReadFile(dataFolder / "sound");
    }

    AudioSource& PlayTone(float seconds) {
        AudioSource& source = Spawn<AudioSource>();
        source.SetClip(Create<AudioClip>(DecodeSound(Encode(Tone(seconds, 0.5f)))));
        source.Play();
        return source;
    }

    // Gives up after 100 frames, so a result of 100 means the source was still playing.
    int FramesUntilSilent(const AudioSource& source) {
        int frames = 0;
        for (; frames < 100 && source.IsPlaying(); ++frames) Step();
        return frames;
    }

    // Once the mixer's fade to a new volume is over.
    float Level() {
        Step(3);
        return listener.Level();
    }

    AudioListener& listener = Service<AudioListener>();
};

TEST_F(AudioTest, DecodesLoudSoundWithoutWrappingAround) {
    const std::vector<float> tone = Tone(0.2f, 1.3f);
    for (const int format : {SF_FORMAT_WAV | SF_FORMAT_FLOAT, SF_FORMAT_OGG | SF_FORMAT_VORBIS}) {
        const Sound sound = DecodeSound(Encode(tone, format));
        ASSERT_EQ(sound.samples.size(), tone.size());
        EXPECT_FLOAT_EQ(sound.Seconds(), 0.2f);
        for (size_t i = 0; i < tone.size(); ++i) {
            // A level of 1.3 has to be cut to 1; wrapped around, it would come out near -0.7, far
            // beyond the tolerance that lossy Vorbis needs.
            ASSERT_NEAR(sound.samples[i] / 32768.0, std::clamp(tone[i], -1.0f, 1.0f), 0.2) << i;
        }
    }
}

TEST_F(AudioTest, RefusesWhatItCannotPlay) {
    const Bytes wav = Encode(Tone(0.2f, 1));
    for (const ByteView bad : {ByteView(), AsBytes("no sound at all, only words"), ByteView(wav).first(20)}) {
        EXPECT_THAT(ErrorOf([&] { DecodeSound(bad); }), HasSubstr("Not a sound file"));
    }
    const Bytes surround = Encode(Tone(0.2f, 1), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 6);
    EXPECT_THAT(ErrorOf([&] { DecodeSound(surround); }), HasSubstr("6 channels"));
}

TEST_F(AudioTest, AClipEndsWithTheClockAtItsPitch) {
    // At pitch 1 half a second lasts 30 frames, at pitch 2 it lasts 15. NAN never reaches the end
    // within the 100 frames counted, and a huge pitch still ends within a few.
    const std::pair<float, int> cases[] = {{1, 30}, {2, 15}, {0.5f, 60}, {NAN, 100}, {1e30f, 3}};
    for (const auto& [pitch, frames] : cases) {
        AudioSource& source = PlayTone(0.5f);
        source.SetPitch(pitch);
        EXPECT_NEAR(FramesUntilSilent(source), frames, 1) << pitch;
    }
    AudioSource& looping = PlayTone(0.1f);
    looping.SetLoop(true);
    EXPECT_EQ(FramesUntilSilent(looping), 100);
}

TEST_F(AudioTest, BothVolumesScaleTheMix) {
    AudioSource& source = PlayTone(1);
    const float full = Level();
    EXPECT_GT(full, 0.15f);
    source.SetVolume(0.5f);
    EXPECT_NEAR(Level() / full, 0.5f, 0.02f);
    listener.SetVolume(0.5f);
    // The volumes multiply: 0.5 of the source times 0.5 of the listener.
    EXPECT_NEAR(Level() / full, 0.25f, 0.02f);
    source.Stop();
    EXPECT_LT(Level(), 1e-4f);
}

TEST_F(AudioTest, ThePauseHoldsEverySoundInItsPlace) {
    AudioSource& source = PlayTone(0.5f);
    Step(10);
    listener.SetPaused(true);
    // Longer than the whole clip, so a clock that ran on through the pause would end it.
    StepSeconds(1);
    EXPECT_EQ(listener.Level(), 0);
    EXPECT_TRUE(source.IsPlaying());
    listener.SetPaused(false);
    // 10 of the 30 frames were played before the pause, which leaves 20.
    EXPECT_NEAR(FramesUntilSilent(source), 20, 1);
}

TEST_F(AudioTest, FallsSilentWhenItsClipOrItsObjectGoes) {
    // Each ending must silence the tone long before its second is over. Level() steps frames
    // before it measures, which gives a deferred Destroy time to happen.
    const std::function<void(AudioSource&)> endings[] = {
        [](AudioSource& source) { source.SetClip(nullptr); },
        [](AudioSource& source) { DestroyImmediate(source.Clip()); },
        [](AudioSource& source) { source.GetGameObject().SetActive(false); },
        [](AudioSource& source) { Destroy(&source); },
    };
    for (const auto& end : endings) {
        AudioSource& source = PlayTone(1);
        ASSERT_GT(Level(), 0.1f);
        end(source);
        EXPECT_LT(Level(), 1e-4f);
    }
}

TEST_F(AudioTest, CopiesPlayOnWakingAndVoicesAreGivenBack) {
    GameObject& original = PlayTone(0.03f).GetGameObject();
    for (int i = 0; i < 300; ++i) Instantiate(original);  // More than the mixer has voices.
    // The clip lasts 0.03 seconds, about 2 frames, so all copies are over by now and their voices
    // must be free for the next one.
    Step(4);
    EXPECT_TRUE(Instantiate(original).RequireComponent<AudioSource>().IsPlaying());
}

}  // namespace
}  // namespace vantro
