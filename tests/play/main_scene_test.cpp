// Builds the real play scene headless, walks the hero and writes main_scene.png in the working folder, for eyes.
#include "play/main_scene.h"
#include "support/temp_folder.h"

#include "platform/ui/button.h"
#include "play/drawn_main_scene.h"

namespace wk::test {
namespace {

using MainSceneTest = DrawnMainSceneTest;

TEST_F(MainSceneTest, StartsAStoryRunWithEveryNamedObjectAndWalksWhenGoIsPressed) {
    TempFolder shots;
    // Find matches by name, so a renamed object fails here first; the press below also reaches
    // GoButton by its name.
    for (const char* name : {"GameManager", "Character", "LandManager", "MapManager", "StagePool", "Map1", "Map2",
                             "Land1", "Land2", "WeatherPanel", "GoButton", "GoldLabel", "Gem", "Key", "HPPotionButton",
                             "ManaPotionButton", "SkillButton", "SpeedPanel"})
        EXPECT_NE(scene().Find(name), nullptr) << name;
    EXPECT_EQ(scene().Find("Character")->tag, "Character");
    EXPECT_EQ(game->GetState(), GameState::PLAY);
    EXPECT_EQ(hero->GetState(), CharState::READY);
    EXPECT_FALSE(game->isEndlessMode);
    EXPECT_EQ(game->charArray.size() > 20, true);
    EXPECT_EQ(game->monsterPool->size(), 20u);

    // Read before the press, as both layers move left once scrolling starts: the land must cover
    // more than 400 units in 90 frames, the map need only have moved.
    const float land = scene().Find("Land1")->transform().localPosition().x;
    const float map = scene().Find("Map1")->transform().localPosition().x;
    // A queued event is handled in a later frame, so nothing changes until Step runs.
    input->Queue(InputEvent::Named(InputEvent::Kind::Press, "GoButton"));
    Step(90);
    EXPECT_TRUE(game->bScroll);
    EXPECT_LT(scene().Find("Land1")->transform().localPosition().x, land - 400);
    EXPECT_LT(scene().Find("Map1")->transform().localPosition().x, map);
    EXPECT_EQ(render->renderer().totalStats().missingTextureDraws, 0);
    EXPECT_TRUE(screen->CaptureScreenPng(shots.File("main_scene.png")));

    // Escape pauses and resumes.
    input->Queue(InputEvent::Named(InputEvent::Kind::Key, "Escape"));
    Step();
    EXPECT_EQ(game->GetState(), GameState::PAUSE);
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_TRUE(screen->CaptureScreenPng(shots.File("main_scene_pause.png")));
    // Frames still run and input is still handled at a time scale of 0; otherwise this second
    // Escape could not resume the game.
    input->Queue(InputEvent::Named(InputEvent::Kind::Key, "Escape"));
    Step(2);
    EXPECT_EQ(game->GetState(), GameState::PLAY);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

}  // namespace
}  // namespace wk::test
