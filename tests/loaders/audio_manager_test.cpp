/*
 * Checks sound effects, music channels and background music by what can be heard and by the
 * manager's child objects. Effects and music each get a child while they last, and the background
 * music has a source of its own. The tests start sounds from C++ or Lua, advance time, and look at
 * the children again. The tones last half a second, so the step lengths decide what must still be
 * playing.
 */
#include "core/services/audio_manager.h"

#include "engine/audio/audio_listener.h"
#include "engine/base/profile.h"
#include "loaders/loader_test.h"

namespace vantro {
namespace {

class AudioManagerTest : public LoaderTest {
protected:
    AudioManagerTest() {
        for (const char* name : {"pop", "song"})
            package.Write(fmt::format("resources/Sounds/{}.wav", name), ToneFile(0.5f));
        manager.searchPath = "Sounds/";
    }

    // An effect's child is named after its path, a music channel's after its id.
    std::vector<std::string> Children() const {
        std::vector<std::string> names;
        for (const Transform* child : manager.GetTransform().Children()) names.push_back(child->Name());
        return names;
    }
    static bool IsAudible() { return Service<AudioListener>().Level() > 0.01f; }

    AudioManager& manager = AudioManager::Instance();
};

TEST_F(AudioManagerTest, AnEffectPlaysAfterItsDelayAndRemovesItself) {
    // The sound runs from 0.3 to 0.8 seconds. It is silent at 0.25, audible at 0.75 even though a
    // scene was loaded between, and gone at 0.85.
    RunLua(R"(AudioManager.Instance:PlaySoundEffect("pop", 1, 0.3) AudioManager.Instance:PlaySoundEffect("lost"))");
    EXPECT_THAT(TakeLog(), Contains("Sound not found: lost"));
    StepSeconds(0.25);
    EXPECT_FALSE(IsAudible());
    LoadEmptyScene();
    StepSeconds(0.5);
    EXPECT_TRUE(IsAudible());
    EXPECT_THAT(Children(), ElementsAre("pop"));
    StepSeconds(0.1);
    EXPECT_THAT(Children(), IsEmpty());
}

TEST_F(AudioManagerTest, StopsEffectsByNameAndMakesNoneWhileMuted) {
    for (const char* path : {"song", "pop", "pop"}) manager.PlaySoundEffect(path);
    // Part of the name is enough, but one call stops just one of the two matching effects.
    manager.StopSoundEffect("po");
    Step();
    EXPECT_THAT(Children(), ElementsAre("song", "pop"));

    manager.StopAll();
    // At volume 0 an effect is not created, while music still gets its channel.
    RunLua("AudioManager.Instance.volume = 0");
    manager.PlaySoundEffect("pop");
    const std::string guid = manager.PlayMusic("song").value();
    Step();
    EXPECT_THAT(Children(), ElementsAre("Music_" + guid));
}

TEST_F(AudioManagerTest, APathHasOneChannelUntilItIsStoppedOrHasEnded) {
    // Asking for a playing path returns the id it already has. A missing file and nil give nil,
    // and an empty path gives it back.
    RunLua(R"(
        audio = AudioManager.Instance
        looping, once = audio:PlayMusic("song"), audio:PlayMusic("pop", 0.5, false)
        assert(#looping == 36 and audio:PlayMusic("song") == looping)
        assert(audio:GetMusicByGUID(once) == audio:GetMusicByPath("pop") and audio:GetMusicByGUID(once).volume == 0.5)
        assert(audio:PlayMusic("lost") == nil and audio:PlayMusic(nil) == nil and audio:PlayMusic("") == "")
    )");
    // The tone that does not loop has ended after 0.5 seconds and its channel is gone. The looping
    // one stays.
    StepSeconds(0.6);
    EXPECT_THAT(Children(), ElementsAre("Music_" + Eval<std::string>("looping")));
    // A path whose channel has ended gets a new id.
    RunLua(R"(
        local again = audio:PlayMusic("pop")
        assert(again ~= once)
        audio:StopMusicByPath("song")
        audio:StopMusicByGUID(again)
        assert(audio:GetMusicByGUID(looping) == nil and audio:GetMusicByPath("pop") == nil)
    )");
    Step();
    EXPECT_THAT(Children(), IsEmpty());
}

TEST_F(AudioManagerTest, BackgroundMusicContinuesOrBeginsAgain) {
    AudioSource& source = manager.BgmAudioSource();
    EXPECT_TRUE(source.Loop());
    // Without looping the half-second tone can end, which tells the two ways apart. Continued, it
    // is over after 0.3 + 0.3 seconds. Begun again, it is only 0.3 seconds in.
    source.SetLoop(false);
    for (const bool isContinue : {true, false}) {
        manager.PlayBgMusic("song");
        StepSeconds(0.3);
        manager.PlayBgMusic("song", isContinue);
        // Neither a missing file nor a plain StopAll disturbs the background music.
        manager.PlayBgMusic("lost");
        manager.StopAll();
        StepSeconds(0.3);
        EXPECT_EQ(source.IsPlaying(), !isContinue);
    }
    manager.StopAll(true);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioManagerTest, FilesArriveLaterAndAnUpdatedCopyWins) {
    RunLua("AudioManager.Instance.loadPath = AudioManager.LoadPath.StreamingAssets");
    Service<Profile>().platform = Platform::Android;
    for (const char* path : {"Sounds/old.wav", "Sounds/new.wav"}) package.Write(path, ToneFile(1));
    WriteCopy("Sounds/new.wav", ToneFile(2));
    package.Write("Sounds/words.wav", "no sound");
    // These files are still loading, so there is no id to return yet, even for the good ones.
    for (const char* path : {"old.wav", "new.wav", "words.wav", "lost.wav"}) EXPECT_FALSE(manager.PlayMusic(path));
    Step(2);
    // Two channels appear by themselves. The broken and the missing file make none.
    EXPECT_EQ(Children().size(), 2);
    EXPECT_EQ(manager.GetMusicByPath("old.wav")->Clip()->Length(), 1);
    EXPECT_EQ(manager.GetMusicByPath("new.wav")->Clip()->Length(), 2);
    EXPECT_THAT(TakeLog(), Contains(testing::AllOf(HasSubstr("Sound not found: "), HasSubstr("lost.wav"))));
}

}  // namespace
}  // namespace vantro
