// The options in the play scene: each changes what it should, reaches the store only on close, and the second
// button layout holds through the anchors and a trip to the background.
#include <gtest/gtest.h>

#include "data/saved_state_catalogue.h"
#include "frontend/option_manager.h"
#include "app/scenes.h"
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

TEST_F(PlayOptionsTest, EachOptionActsAtOnceAndReachesTheStoreOnlyOnClose) {
    ASSERT_NE(OptionManager::instance, nullptr);
    OptionManager& options = *OptionManager::instance;
    game->OpenOption();
    ASSERT_TRUE(options.IsOpend());
    EXPECT_TRUE(game->IsOptionOpen());
    const float potion = X("HPPotionButton");
    options.TypeTwo();
    EXPECT_EQ(X("WSkillButton"), potion) << "the skill takes the potion's slot";
    options.OnVibrate();
    // The count is static and may already be above zero, so the test compares against its value
    // just before the call.
    const int before = Device::vibrationCount();
    game->Vibrate();
    EXPECT_EQ(Device::vibrationCount(), before + 1);
    options.OffWeather();
    options.OffBGM();
    // The fallback of -1 tells a setting that was never stored from one stored as 0 or 1. The
    // layout still reads 1, the value the fixture put there, although TypeTwo has already moved
    // the buttons.
    EXPECT_EQ(Saved::Get(Saved::kOptionButton, -1), 1) << "nothing stored before the panel closes";
    EXPECT_EQ(Saved::Get(Saved::kOptionVibrate, -1), -1);
    // The panel is closed through the input queue, as a key press would do it, so it takes a frame
    // to be noticed.
    input->Queue(InputEvent::Named(InputEvent::Kind::Key, "Escape"));
    Step(2);
    EXPECT_FALSE(options.IsOpend());
    EXPECT_EQ(Saved::Get(Saved::kOptionButton, -1), 0);
    EXPECT_EQ(Saved::Get(Saved::kOptionVibrate, -1), 1);
    EXPECT_EQ(Saved::Get(Saved::kOptionWeather, -1), 0);
    EXPECT_EQ(Saved::Get(Saved::kOptionBGM, -1), 0);
    // Effects were not touched in this test, yet after the close the store holds 1 for them.
    EXPECT_EQ(Saved::Get(Saved::kOptionSFX, -1), 1);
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
