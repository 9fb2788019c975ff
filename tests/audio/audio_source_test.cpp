/*
 * Drives AudioSource components frame by frame and checks what the mixer's channels hold
 * afterwards. The fixture writes short WAV files and adds an AudioSystem that loads them; the
 * tests then play, mute, stop or deactivate sources and step the engine. Expected times count 60
 * frames to a second, so Step(30) moves a clip on by 0.5 s. Muting empties the audible count but
 * leaves the busy count alone, which is why the tests check the two separately.
 */
#include <memory>
#include <vector>

#include "audio/sound_folder.h"
#include "core/engine_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace wk::test {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    // The files must exist before a test loads them. The asset root is the folder above "Sounds",
    // and clips are asked for by bare name. The engine takes ownership of the system, so `audio`
    // only borrows it.
    AudioSourceTest() {
        sounds.WriteWav("music", 2.0);
        sounds.WriteWav("rain", 1.0);
        sounds.WriteWav("blip", 0.25);
        audio = &engine.AddSystem(std::make_unique<AudioSystem>(AudioOutput::Silent));
        audio->SetAssetRoot(sounds.root());
    }
    const AudioClip* Clip(std::string_view name) {
        const AudioClip* clip = audio->LoadClip(name);
        // A fatal ASSERT cannot be used in a function that returns a value, so a failed load is
        // reported by name and the null still goes back to the caller.
        EXPECT_NE(clip, nullptr) << name;
        return clip;
    }
    AudioSource& MakeSource(const char* clipName, bool loop) {
        AudioSource& source = scene().CreateObject("Speaker").AddComponent<AudioSource>();
        source.SetClip(Clip(clipName));
        source.SetLoop(loop);
        return source;
    }
    Mixer& mixer() { return audio->mixer(); }
    std::vector<float> AudibleVolumes() {
        // Volumes come in channel order with silent channels left out, so comparing against a list
        // also checks which sound took the lower channel.
        std::vector<float> volumes;
        for (int c = 0; c < mixer().channelCount(); ++c)
            if (mixer().volume(c) > 0) volumes.push_back(mixer().volume(c));
        return volumes;
    }

    SoundFolder sounds;
    AudioSystem* audio = nullptr;
};

TEST_F(AudioSourceTest, MutedTrackKeepsRunningAndUnmutingResumesWhereItHasGot) {
    AudioSource& music = MakeSource("music", true);
    music.Play();
    Step(30);
    music.SetMute(true);
    EXPECT_EQ(mixer().AudibleChannels(), 0);
    EXPECT_EQ(mixer().BusyChannels(), 1);

    // The muted half second still counts: 30 + 30 frames give 1.0 s.
    Step(30);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_NEAR(music.time(), 1.0f, 1e-3f);

    music.SetMute(false);
    EXPECT_EQ(mixer().AudibleChannels(), 1);
    EXPECT_NEAR(music.time(), 1.0f, 1e-3f);
    Step(6);
    EXPECT_NEAR(music.time(), 1.1f, 1e-3f);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheOwnClipAndFollowItsVolumeAndMute) {
    AudioSource& effects = MakeSource("rain", true);
    effects.SetVolume(0.5f);
    effects.Play();
    Step(12);
    effects.PlayOneShot(Clip("blip"), 0.8f);
    EXPECT_TRUE(effects.isPlaying());
    EXPECT_NEAR(effects.time(), 0.2f, 1e-3f);  // the one-shot did not restart the own clip
    EXPECT_EQ(effects.playingOneShots(), 1);
    // The own clip plays at 0.5; the one-shot's 0.8 is scaled by the source's volume, 0.5 × 0.8 =
    // 0.4.
    EXPECT_EQ(AudibleVolumes(), (std::vector<float>{0.5f, 0.4f}));

    effects.SetMute(true);
    // A one-shot begun under mute still takes a channel, and is heard once the mute is lifted.
    effects.PlayOneShot(Clip("blip"));
    EXPECT_EQ(effects.playingOneShots(), 2);
    EXPECT_EQ(mixer().BusyChannels(), 3);
    EXPECT_EQ(mixer().AudibleChannels(), 0);
    effects.SetMute(false);
    EXPECT_EQ(mixer().AudibleChannels(), 3);

    // Stop ends the own clip only; the two blips run out by themselves.
    effects.Stop();
    EXPECT_FALSE(effects.isPlaying());
    EXPECT_EQ(effects.playingOneShots(), 2);
    Step(16);  // past the 0.25 s blips
    EXPECT_EQ(effects.playingOneShots(), 0);
    EXPECT_EQ(mixer().BusyChannels(), 0);
}

TEST_F(AudioSourceTest, StartingALoopingClipReplacesThePreviousOne) {
    AudioSource& effects = MakeSource("rain", true);
    effects.Play();
    Step(30);

    // Assigning a clip stops the old one and does not start the new one.
    effects.SetClip(Clip("music"));
    EXPECT_FALSE(effects.isPlaying());
    effects.Play();
    // Clips are compared by address, so this also needs a second load of the same name to return
    // the same clip.
    EXPECT_EQ(effects.clip(), Clip("music"));
    EXPECT_EQ(effects.time(), 0.f);
    EXPECT_EQ(mixer().BusyChannels(), 1);

    Step(30);
    effects.Play();  // again: from the beginning, still on one channel
    EXPECT_EQ(effects.time(), 0.f);
    EXPECT_EQ(mixer().BusyChannels(), 1);
}

TEST_F(AudioSourceTest, ClipEndsOrWrapsOnRealTimeEvenWhileTheGameIsPaused) {
    struct Case {
        bool loop;
        bool playingAfter;
        float timeAfter;
    };
    for (const Case c : {Case{false, false, 0.f}, Case{true, true, 0.25f}}) {
        SCOPED_TRACE(c.loop ? "loop" : "once");
        AudioSource& source = MakeSource("rain", c.loop);
        source.Play();
        // With the time scale at 0 game time stands still, so any progress of the clip comes from
        // real time.
        Time::SetTimeScale(0);
        // 59 frames are about 0.98 s, just short of the end of the 1 s clip.
        Step(59);
        EXPECT_TRUE(source.isPlaying());
        Step(16);  // 1.25 s of a 1 s clip
        EXPECT_EQ(source.isPlaying(), c.playingAfter);
        EXPECT_NEAR(source.time(), c.timeAfter, 1e-3f);
        EXPECT_EQ(mixer().BusyChannels(), c.playingAfter ? 1 : 0);
        // Frees the looping source's channel. The time scale is global, so it is put back before
        // the next case or test.
        source.Stop();
        Time::SetTimeScale(1);
    }
}

TEST_F(AudioSourceTest, InactiveSourceStopsEverythingAndRefusesToPlay) {
    AudioSource& source = MakeSource("music", true);
    source.Play();
    source.PlayOneShot(Clip("blip"));
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.playingOneShots(), 0);
    EXPECT_EQ(mixer().BusyChannels(), 0);

    LogCapture log;
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(log.Contains("cannot play while inactive"));

    // Neither the earlier sounds nor the refused Play is made up for on reactivation.
    source.gameObject().SetActive(true);
    Step();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, SoundsHoldWhileTheApplicationIsInTheBackground) {
    AudioSource& music = MakeSource("music", true);
    music.Play();
    Step(30);
    engine.SetApplicationPaused(true);
    // A full second in the background adds nothing to the 0.5 s already played.
    Step(60);
    EXPECT_NEAR(music.time(), 0.5f, 1e-3f);
    engine.SetApplicationPaused(false);
    Step(30);
    EXPECT_NEAR(music.time(), 1.0f, 1e-3f);
}

}  // namespace
}  // namespace wk::test
