/*
 * Checks how sound files become clips and how sources play them, both silently and through SDL's
 * dummy driver. Each test first writes its files into a temporary sound folder, then adds an audio
 * system rooted there and asks it for clips. Tests that want device output must set the driver
 * variable before adding the system, because that is when the output is chosen. Playback time
 * moves only with Step, so the expected times and channel counts follow from the number of steps.
 */
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "audio/sound_folder.h"
#include "core/engine_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace wk::test {
namespace {

// Sets SDL_AUDIODRIVER for one test and puts the old value back.
class AudioDriverOverride {
public:
    explicit AudioDriverOverride(const char* driver) {
        // The old value is copied into a string before setenv runs, since the pointer from getenv
        // may no longer be valid afterwards.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriverOverride() {
        // An empty previous_ stands for a variable that was not set, so one that was set to an
        // empty value also ends up unset.
        if (previous_.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", previous_.c_str(), 1);
    }

private:
    std::string previous_;
};

class AudioClipTest : public EngineTest {
protected:
    // Called from the test body rather than from SetUp, so that a test can write its files and
    // override the driver first. The engine owns the system; the reference is only borrowed.
    AudioSystem& AddAudio(AudioOutput output) {
        AudioSystem& audio = engine.AddSystem(std::make_unique<AudioSystem>(output));
        audio.SetAssetRoot(sounds.root());
        return audio;
    }
    SoundFolder sounds;
};

TEST_F(AudioClipTest, WavAndOggClipsKnowTheirLengthAndLoadOnce) {
    sounds.WriteWav("blip", 0.25);
    sounds.CopyToneOgg("tone");
    AudioSystem& audio = AddAudio(AudioOutput::Silent);
    const struct {
        const char* name;
        double seconds;
    } cases[] = {{"blip", 0.25}, {"tone", SoundFolder::kToneOggSeconds}};
    for (const auto& c : cases) {
        const AudioClip* clip = audio.LoadClip(c.name);
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_NEAR(clip->length(), c.seconds, 1e-5) << c.name;
        // The same pointer on a second load shows that the clip is kept rather than read again.
        EXPECT_EQ(audio.LoadClip(c.name), clip);
    }
}

TEST_F(AudioClipTest, MissingOrDamagedClipIsNullWithOneWarning) {
    sounds.WriteBytes("broken.wav", std::vector<std::uint8_t>(64, 'x'));
    sounds.WriteBytes("cut.ogg", {'O', 'g', 'g', 'S', 0, 2, 0, 0});
    sounds.WriteWav("truncated", 0.5);
    // The header still announces the 8000 bytes of half a second of sound, but the whole file is
    // now only 100 bytes long.
    std::filesystem::resize_file(sounds.sounds() / "truncated.wav", 100);
    // A folder with a sound's name is found by the lookup but cannot be read, so it gets a
    // different warning from a name that is absent.
    std::filesystem::create_directory(sounds.sounds() / "folder.wav");
    AudioSystem& audio = AddAudio(AudioOutput::Silent);
    const struct {
        const char* name;
        const char* warning;
    } cases[] = {{"absent", "no sound named absent"},
                 {"broken", "broken.wav is not a WAV or Ogg Vorbis sound"},
                 {"cut", "cut.ogg is not a WAV or Ogg Vorbis sound"},
                 {"folder", "audio: cannot read"},
                 {"truncated", "truncated.wav is a damaged WAV (truncated: the \"data\" chunk claims 8000 bytes"}};
    for (const auto& c : cases) {
        // A new capture for each case starts the count at zero. Two loads giving one line show
        // that the failure is remembered.
        LogCapture log;
        EXPECT_EQ(audio.LoadClip(c.name), nullptr) << c.name;
        EXPECT_EQ(audio.LoadClip(c.name), nullptr) << c.name;
        EXPECT_EQ(log.Lines().size(), 1u) << c.name;
        EXPECT_TRUE(log.Contains(c.warning)) << c.name;
    }
}

TEST_F(AudioClipTest, LoadAllTakesEverySoundOfTheFolderInNameOrder) {
    // Written in reverse order and in two formats, so the expected list can only come from sorting
    // by name. The text file and the folder ending in .wav must both be left out.
    sounds.WriteWav("b_hit", 0.1);
    sounds.CopyToneOgg("a_music");
    sounds.WriteBytes("notes.txt", {'x'});
    std::filesystem::create_directories(sounds.sounds() / "nested.wav");
    AudioSystem& audio = AddAudio(AudioOutput::Silent);
    std::vector<std::string> names;
    for (const AudioClip* clip : audio.LoadAllClips()) names.push_back(clip->name());
    EXPECT_EQ(names, (std::vector<std::string>{"a_music", "b_hit"}));
}

TEST_F(AudioClipTest, DeviceOutputDecodesAndPlaysOnARealMixer) {
    AudioDriverOverride dummy("dummy");
    sounds.WriteWav("blip", 0.25);
    sounds.CopyToneOgg("tone");
    LogCapture log;
    AudioSystem& audio = AddAudio(AudioOutput::Device);
    ASSERT_TRUE(audio.reachesDevice());
    AudioSource& source = scene().CreateObject("Speaker").AddComponent<AudioSource>();
    source.SetClip(audio.LoadClip("tone"));
    ASSERT_NE(source.clip(), nullptr);
    EXPECT_NEAR(source.clip()->length(), SoundFolder::kToneOggSeconds, 1e-5);
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(audio.LoadClip("blip"));
    EXPECT_EQ(audio.mixer().BusyChannels(), 2);
    // At 60 steps a second this is 0.5 seconds, twice the blip's length, so its channel is free
    // again while the looping tone keeps the other.
    Step(30);
    EXPECT_EQ(source.playingOneShots(), 0);
    EXPECT_EQ(audio.mixer().BusyChannels(), 1);
    // front() is evaluated only when the check fails, that is, when there is a line to show.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

TEST_F(AudioClipTest, WithoutADeviceItFallsBackToSilenceWithOneLineAndKeepsTime) {
    AudioDriverOverride missing("no_such_driver");
    sounds.WriteWav("blip", 0.25);
    LogCapture log;
    AudioSystem& audio = AddAudio(AudioOutput::Device);
    EXPECT_FALSE(audio.reachesDevice());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("playing silently"));

    AudioSource& source = scene().CreateObject("Speaker").AddComponent<AudioSource>();
    source.SetClip(audio.LoadClip("blip"));
    source.Play();
    // 12 steps of a sixtieth of a second make 0.2 seconds. The 6 steps after that bring it to 0.3,
    // past the clip's 0.25, so it must have stopped by itself even without a device.
    Step(12);
    EXPECT_NEAR(source.time(), 0.2f, 1e-3f);
    Step(6);
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace wk::test

namespace wk::test {
namespace {
// Music is streamed from its file's bytes rather than decoded whole, and still plays beside short sounds.
TEST_F(AudioClipTest, ALongSoundStreamsOnTheDeviceBesideShortOnes) {
    AudioDriverOverride dummy("dummy");
    // The half-second file above holds 8000 bytes of sound, or 16000 a second, so 140 seconds come
    // to 2240000 bytes. A much shorter sound would no longer exercise streaming.
    sounds.WriteWav("music", 140);  // over two megabytes: streamed
    sounds.WriteWav("blip", 0.25);
    LogCapture log;
    AudioSystem& audio = AddAudio(AudioOutput::Device);
    ASSERT_TRUE(audio.reachesDevice());
    AudioSource& source = scene().CreateObject("Speaker").AddComponent<AudioSource>();
    source.SetClip(audio.LoadClip("music"));
    ASSERT_NE(source.clip(), nullptr);
    EXPECT_NEAR(source.clip()->length(), 140, 1e-3);
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(audio.LoadClip("blip"));
    EXPECT_EQ(audio.mixer().BusyChannels(), 2);
    Step(30);
    EXPECT_EQ(audio.mixer().BusyChannels(), 1) << "the blip ended, the music goes on";
    // The loop would never end by itself; stopping it must free its channel at once, with no step
    // in between.
    source.Stop();
    EXPECT_EQ(audio.mixer().BusyChannels(), 0);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}
}  // namespace
}  // namespace wk::test
