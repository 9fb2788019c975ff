// The sound manager against the engine's mixer: voices started, loops replaced, music across scenes, muting.
#include "frontend/sound_manager.h"

#include <gtest/gtest.h>

#include "audio/sound_folder.h"
#include "data/saved_state_catalogue.h"
#include "field/sound_seam.h"
#include "frontend/menu_fixture.h"
#include "frontend/option_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"

namespace wk::test {
namespace {

// Adds an audio system with silent output and a folder of four generated clips to the menu
// fixture. Tests load either the bare scene below or the full menu, then compare what the sound
// manager reports with what the mixer is running.
class SoundManagerTest : public MenuTest {
protected:
    SoundManagerTest() {
        audio = &engine.AddSystem(std::make_unique<AudioSystem>(AudioOutput::Silent));
        audio->SetAssetRoot(sounds.root());
        for (const char* name : {"sfx_bgm_title_01", "sfx_se_get_gold_01", "sfx_se_ambient_rain", "sfx_se_protect_01"})
            sounds.WriteWav(name, 2.0);
        // This scene holds just one audio source on an object named Camera, so no title music
        // takes a voice and the channel counts can be exact.
        Scene::Register("SoundOnlyScene", [](Scene& s) { s.CreateObject("Camera").AddComponent<AudioSource>(); });
    }
    // Loading is a separate step so that a test can first check what happens while the clip table
    // is still empty. A second call in the same test logs a message and keeps the table.
    SoundManager& Loaded() {
        SoundManager& sound = SoundManager::Instance();
        sound.LoadSounds();
        return sound;
    }
    // Busy counts running voices and Audible the ones that can be heard. A muted voice is in the
    // first count but not in the second.
    int Busy() const { return audio->mixer().BusyChannels(); }
    int Audible() const { return audio->mixer().AudibleChannels(); }
    SoundFolder sounds;
    AudioSystem* audio = nullptr;
    LogCapture log;
};

TEST_F(SoundManagerTest, EffectsByNameAreOneVoiceEachAndAMissingNameLogsAndPlaysNothing) {
    scene().LoadScene("SoundOnlyScene");
    Step();
    Sound::PlayEffect("sfx_se_get_gold_01");
    EXPECT_EQ(Busy(), 0) << "nothing plays before the table is loaded, and nothing is logged";
    EXPECT_FALSE(log.Contains("Sound source is NULL"));
    SoundManager& sound = Loaded();
    EXPECT_EQ(sound.clipCount(), 4u);
    Sound::PlayEffect("sfx_se_get_gold_01");
    EXPECT_EQ(sound.effectsSource()->playingOneShots(), 1);
    EXPECT_EQ(Busy(), 1);
    // Five requests go in, but only kMaxSameEffect of them get a voice. The gold effect already
    // playing is a different clip and does not use up that limit, hence the 1 added to the
    // expected count.
    for (int i = 0; i < 5; ++i) Sound::PlayEffect("sfx_se_protect_01");
    EXPECT_EQ(sound.effectsSource()->playingOneShots(), 1 + SoundManager::kMaxSameEffect)
        << "a crowd of one effect is capped";
    Sound::PlayEffect("sfx_se_no_such_clip");
    EXPECT_TRUE(log.Contains("Sound source is NULL!!!"));
    EXPECT_EQ(Busy(), 1 + SoundManager::kMaxSameEffect);
    // Loading again must leave four clips, not eight.
    sound.LoadSounds();
    EXPECT_TRUE(log.Contains("Sound source is already loaded"));
    EXPECT_EQ(sound.clipCount(), 4u);
}

TEST_F(SoundManagerTest, ALoopOrTheRainReplacesTheSourcesClipAndStopAmbientLeavesOneShots) {
    scene().LoadScene("SoundOnlyScene");
    Step();
    SoundManager& sound = Loaded();
    // The rain runs as the source's own clip, while the non-looping effect gets a separate
    // one-shot voice, which makes two. The looping effect then takes over the source's clip, so
    // the total stays at two.
    Sound::PlayAmbient("sfx_se_ambient_rain");
    sound.Play_Effect_Sound("sfx_se_get_gold_01", false);
    sound.Play_Effect_Sound("sfx_se_protect_01", true);
    EXPECT_EQ(sound.effectsSource()->clip()->name(), "sfx_se_protect_01");
    EXPECT_TRUE(sound.effectsSource()->loop());
    EXPECT_EQ(Busy(), 2) << "the loop took the rain's voice; the one-shot plays on";
    // Stopping the ambient sound stops whatever clip the source holds by now, here the loop that
    // replaced the rain. The one-shot is the voice that remains.
    Sound::StopAmbient();
    EXPECT_FALSE(sound.effectsSource()->isPlaying());
    EXPECT_EQ(Busy(), 1);
}

TEST_F(SoundManagerTest, MusicPlaysOnTheScenesCameraAndIsForgottenWhenTheSceneGoes) {
    scene().LoadScene("SoundOnlyScene");
    Step();
    SoundManager& sound = Loaded();
    Sound::PlayMusic("sfx_bgm_title_01");
    AudioSource* camera = scene().Find("Camera")->GetComponent<AudioSource>();
    // The manager must have picked the very source on the scene's camera, since that object's
    // lifetime decides when the music is forgotten.
    ASSERT_EQ(sound.bgmsrc(), camera);
    EXPECT_TRUE(camera->loop());
    Step(60);
    EXPECT_FLOAT_EQ(camera->volume(), SoundManager::kMusicLevel) << "faded in";
    scene().LoadScene("SoundOnlyScene");
    Step();
    EXPECT_EQ(sound.bgmsrc(), nullptr) << "the old camera went with its scene";
    EXPECT_EQ(SoundManager::instance, &sound) << "the manager survives the load";
    // Both calls are made with no music source left and must do nothing.
    sound.StopBGM();
    sound.OffBGM();
    EXPECT_EQ(Busy(), 0);
}

TEST_F(SoundManagerTest, AStingerPlayedWithoutMusicIsFollowedByTheCalmTrackUnlessATrackStarts) {
    for (const auto name : {SoundManager::kStingers[0], SoundManager::kCalmTrack}) sounds.WriteWav(name, 2.0);
    scene().LoadScene("SoundOnlyScene");
    Step();
    SoundManager& sound = Loaded();
    const auto waitForCalm = [&] {
        Step(static_cast<int>((2.0f + SoundManager::kStingerRestSeconds) * 60) + 10);
        return sound.bgmsrc() && sound.bgmsrc()->isPlaying() ? sound.bgmsrc()->clip()->name() : std::string();
    };
    Sound::PlayEffect(SoundManager::kStingers[0]);
    EXPECT_EQ(sound.bgmsrc(), nullptr) << "the stinger rings out alone";
    EXPECT_EQ(waitForCalm(), SoundManager::kCalmTrack);
    sound.StopBGM();
    Sound::PlayEffect(SoundManager::kStingers[0]);
    Sound::PlayMusic("sfx_bgm_title_01");
    EXPECT_EQ(waitForCalm(), "sfx_bgm_title_01") << "a track started after the stinger keeps the stage";
    Sound::PlayEffect(SoundManager::kStingers[0]);
    EXPECT_EQ(waitForCalm(), "sfx_bgm_title_01") << "over music a stinger calls for nothing";
}

TEST_F(SoundManagerTest, AnEffectIsHeardFromTheSideOfTheScreenWhereItHappens) {
    Scene::Register("CameraScene", [](Scene& s) { s.CreateObject("Main Camera").AddComponent<Camera>(); });
    scene().LoadScene("CameraScene");
    Step();
    Loaded();
    const float edge = Camera::kCanvasWidth / 2;
    const struct {
        float x, pan;
    } cases[] = {{-edge, -SoundManager::kPanSpread},
                 {0, 0},
                 {edge / 2, SoundManager::kPanSpread / 2},
                 {edge * 3, SoundManager::kPanSpread}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Sound::PlayEffectAt("sfx_se_get_gold_01", {c.x, 0, 0});
        int channel = 0;
        while (channel < audio->mixer().channelCount() && !audio->mixer().busy(channel)) ++channel;
        EXPECT_NEAR(audio->mixer().pan(channel), c.pan, 0.01f);
        Step(130);
        ASSERT_EQ(Busy(), 0) << "the tone has ended";
    }
}

TEST_F(SoundManagerTest, TheOptionsMuteAndUnmuteMusicAndEffectsWithoutStoppingThem) {
    // The setting is stored before the menu opens, so the title track meets it on its start and
    // not through a later change.
    Saved::Set(Saved::kOptionBGM, 0);
    OpenMenu();
    SoundManager& sound = *SoundManager::instance;
    Step(60);
    ASSERT_NE(sound.bgmsrc(), nullptr);
    EXPECT_TRUE(sound.bgmsrc()->isPlaying());
    EXPECT_TRUE(sound.bgmsrc()->mute()) << "music off: the title track starts muted";
    EXPECT_EQ(Audible(), 0);
    OptionManager& options = *OptionManager::instance;
    options.OnBGM();
    EXPECT_FALSE(sound.bgmsrc()->mute());
    EXPECT_GE(Audible(), 1);
    options.OffSFX();
    EXPECT_TRUE(sound.effectsSource()->mute());
    options.OffBGM();
    Sound::PlayEffect("sfx_se_get_gold_01");
    // At least two voices run, the muted track and the muted effect. The bound is not exact
    // because the full menu is open and may play sounds of its own.
    EXPECT_GE(Busy(), 2);
    EXPECT_EQ(Audible(), 0) << "both off: everything runs silently";
    // Music is still muted here, so what becomes audible is an effect that kept running while it
    // was silenced.
    options.OnSFX();
    EXPECT_GE(Audible(), 1);
}

TEST_F(SoundManagerTest, VolumeLevelsScaleTheSourcesAndTheBottomStepMutes) {
    OpenMenu();
    SoundManager& sound = *SoundManager::instance;
    OptionManager& options = *OptionManager::instance;
    Step(60);
    ASSERT_NE(sound.bgmsrc(), nullptr);
    const float fullMusic = sound.bgmsrc()->volume(), fullEffects = sound.effectsSource()->volume();
    for (int i = 0; i < 7; ++i) options.QuieterBGM(), options.QuieterSFX();
    EXPECT_EQ(options.optionBGMVolume, 3);
    EXPECT_LT(sound.bgmsrc()->volume(), fullMusic * 0.3f) << "30 % on an audio taper";
    EXPECT_GT(sound.bgmsrc()->volume(), 0.f);
    EXPECT_LT(sound.effectsSource()->volume(), fullEffects * 0.3f);
    for (int i = 0; i < 5; ++i) options.QuieterBGM();
    EXPECT_EQ(options.optionBGMVolume, 0) << "the scale stops at off";
    EXPECT_TRUE(sound.bgmsrc()->mute());
    EXPECT_TRUE(sound.bgmsrc()->isPlaying());
    options.LouderBGM();
    EXPECT_FALSE(sound.bgmsrc()->mute());
    EXPECT_EQ(Saved::Get(Saved::kOptionBGMVolume, -1), 1);
}

TEST_F(SoundManagerTest, AnOldSaveKeepsItsOnOffChoiceAsTheEndsOfTheScale) {
    Saved::Set(Saved::kOptionBGM, 0);
    Saved::Set(Saved::kOptionSFX, 1);
    OpenMenu();
    const OptionManager& options = *OptionManager::instance;
    EXPECT_EQ(options.optionBGMVolume, 0);
    EXPECT_EQ(options.optionSFXVolume, OptionManager::kVolumeSteps);
    EXPECT_TRUE(SoundManager::instance->bgmsrc()->mute());
}

}  // namespace
}  // namespace wk::test
