// The options in the play scene: each changes what it should and is stored as it changes, a run starts with
// the stored music level, and the second button layout holds through the anchors and a trip to the background.
#include <gtest/gtest.h>

#include "app/scenes.h"
#include "data/saved_state_catalogue.h"
#include "frontend/option_manager.h"
#include "frontend/sound_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/render/particle_emitter.h"
#include "play/drawn_main_scene.h"

namespace wk::test {
namespace {

// Puts storedLayout into the store ahead of the play scene, so a derived fixture picks the
// starting button layout by changing that one member.
class PlayOptionsTest : public DrawnMainSceneTest {
protected:
    void RegisterPlayScene() override {
        // The layout has to be in the store before the scene is set up, or the scene would start
        // from some other value.
        Saved::Set(Saved::kOptionButton, storedLayout);
        RegisterMainScene();
    }
    // The button must exist under MainUI, because the lookup's result is dereferenced at once.
    float X(const char* button) { return Find(std::string("MainUI/") + button)->transform().localPosition().x; }
    int32_t storedLayout = 1;
};

class LayoutTwoTest : public PlayOptionsTest {
protected:
    // The base initialises the member to 1 before this body runs, so 0 is what RegisterPlayScene
    // finds once the fixture is fully built.
    LayoutTwoTest() { storedLayout = 0; }
};

// A save from before the volume levels, with music off, and a process whose first scene is the run.
class MusicOffTest : public PlayOptionsTest {
protected:
    void RegisterPlayScene() override {
        audio = &engine.AddSystem(std::make_unique<AudioSystem>(AudioOutput::Silent));
        audio->SetAssetRoot(WENDELKIN_ASSET_DIR);
        Saved::Set(Saved::kOptionBGM, 0);
        PlayOptionsTest::RegisterPlayScene();
    }
    AudioSystem* audio = nullptr;
};

TEST_F(MusicOffTest, TheRunsFirstTrackStartsSilentAndMusicOnMakesItHeard) {
    ASSERT_NE(SoundManager::instance, nullptr);
    SoundManager& sound = *SoundManager::instance;
    EXPECT_GT(sound.clipCount(), 0u) << "the run's scene loaded the clips";
    ASSERT_NE(sound.bgmsrc(), nullptr);
    AudioSource& music = *sound.bgmsrc();
    EXPECT_EQ(music.clip()->name(), "sfx_bgm_stage_01");
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(music.mute()) << "music off: the run's track starts muted";
    Step(60);
    const float where = music.time();
    EXPECT_GT(where, 0.5f) << "muted, it runs on";
    OptionManager::instance->OnBGM();
    EXPECT_FALSE(music.mute());
    EXPECT_NEAR(music.time(), where, 0.01f) << "heard from where it had got to";
    EXPECT_EQ(OptionManager::instance->optionBGMVolume, OptionManager::kVolumeSteps);
}

TEST_F(LayoutTwoTest, AStoredLayoutTwoSurvivesTheAnchorsAndABackgroundTrip) {
    Step(3);
    // Both positions are taken after the first frames have settled the layout, and are what the
    // buttons must come back to after the pause.
    const float potion = X("HPPotionButton"), skill = X("WSkillButton");
    EXPECT_GT(potion, 0) << "layout two: potions on the right";
    EXPECT_LT(skill, 0);
    engine.SetApplicationPaused(true);
    Step(2);
    engine.SetApplicationPaused(false);
    Step(3);
    EXPECT_FLOAT_EQ(X("HPPotionButton"), potion);
    EXPECT_FLOAT_EQ(X("WSkillButton"), skill);
}

TEST_F(PlayOptionsTest, EachOptionActsAtOnceAndIsKeptWhenThePanelIsLeftWithoutClose) {
    ASSERT_NE(OptionManager::instance, nullptr);
    OptionManager& options = *OptionManager::instance;
    game->OpenOption();
    ASSERT_TRUE(options.IsOpend());
    EXPECT_TRUE(game->IsOptionOpen());
    const float potion = X("HPPotionButton");
    options.TypeTwo();
    EXPECT_EQ(X("WSkillButton"), potion) << "the skill takes the potion's slot";
    options.OnVibrate();
    const int before = Device::vibrationCount();
    game->Vibrate();
    EXPECT_EQ(Device::vibrationCount(), before + 1);
    options.OffWeather();
    options.OffBGM();
    options.QuieterSFX();
    options.QuieterSFX();
    // The run is left with the panel still open: the next run finds every change.
    scene().LoadScene(kMainSceneName);
    Step(2);
    ASSERT_NE(OptionManager::instance, nullptr);
    const OptionManager& next = *OptionManager::instance;
    EXPECT_EQ(next.GetButtonOption(), 0);
    EXPECT_EQ(next.GetVibrateOption(), 1);
    EXPECT_EQ(next.GetWeatherOption(), 0);
    EXPECT_EQ(next.GetBGMOption(), 0);
    EXPECT_EQ(next.optionBGMVolume, 0);
    EXPECT_EQ(next.GetSFXOption(), 1);
    EXPECT_EQ(next.optionSFXVolume, 8);
    EXPECT_EQ(Saved::Get(Saved::kOptionBGM, -1), 0) << "the on/off key follows the level";
}

TEST_F(PlayOptionsTest, WeatherOffHidesTheRainAndOnShowsItAgain) {
    game->weatherState = 1;
    GameObject* rain = Find("PlayArea/WeatherPanel/Rainfall");
    ASSERT_NE(rain, nullptr);
    OptionManager& options = *OptionManager::instance;
    options.OnWeather();
    EXPECT_TRUE(rain->activeSelf());
    // The rain object being active does not prove that anything falls, so the emitter on its first
    // child gets 30 frames to produce particles.
    Step(30);
    EXPECT_GT(rain->transform().GetChild(0).gameObject().GetComponent<ParticleEmitter>()->particleCount(), 0);
    options.OffWeather();
    EXPECT_FALSE(rain->activeSelf());
    options.OnWeather();
    EXPECT_TRUE(rain->activeSelf());
}

}  // namespace
}  // namespace wk::test
