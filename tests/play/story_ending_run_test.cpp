// A scripted Story run from level 29, headless in the real play scene: the road climbs to 30, the boss is
// called and killed, and taps walk through the ending, the result and the credits to the menu, leaving the
// saved state of a finished run.
#include <string>

#include "app/scenes.h"
#include "platform/core/resources.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/input/press_router.h"
#include "platform/physics/physics_system.h"
#include "platform/ui/ui_press_source.h"
#include "play/main_scene.h"
#include "play/play_fixture.h"

namespace wk::test {
namespace {

class StoryEndingRunTest : public PlayTest {
protected:
    void SetUp() override {
        Resources::SetRoot(WENDELKIN_ASSET_DIR);
        input = &engine.AddSystem(std::make_unique<Input>(engine));
        engine.AddSystem(std::make_unique<PhysicsSystem>(scene()));
        engine.AddSystem(std::make_unique<PressRouter>(scene())).AddSource(std::make_unique<UiPressSource>());
        RegisterMainScene();
        Scene::Register("MenuScene", [](Scene& s) { s.CreateObject("Menu"); });
    }
    ~StoryEndingRunTest() override { Resources::SetRoot("."); }
    Input* input = nullptr;
};

TEST_F(StoryEndingRunTest, FromLevel29TheBossIsCalledKilledAndTheEndingLeadsToTheMenu) {
    // A strong hero resuming a Story run at level 29, who has seen the hints.
    Saved::Set(Saved::kGameMode, "Story");
    Saved::Set(Saved::kGameState, "continue");
    Saved::Set(Saved::kMonLv, 29);
    Saved::Set(Saved::kStr, 400);
    Saved::Set(Saved::kEnd, 400);
    Saved::Set(Saved::kGold, int64_t{5000});
    Saved::Set(Saved::kSaveKingdom, 0);
    TutorialsSeen();
    std::string script = "60 press GoButton\n70 press 3xButton\n";
    for (int f = 1700; f < 4000; f += 60) script += std::to_string(f) + " press BossButton\n";
    for (int f = 2600; f < 6000; f += 45) script += std::to_string(f) + " press TapArea\n";
    const InputScript::Parsed parsed = InputScript::Parse(script);
    ASSERT_FALSE(parsed.error);
    input->SetScript(parsed.events);
    scene().LoadScene(kMainSceneName);

    bool sawBoss = false, sawEnding = false, sawResult = false, sawCredits = false;
    for (int frame = 0; frame < 6000 && !scene().Find("Menu"); ++frame) {
        Step();
        GameManager* g = GameManager::instance;
        if (!g) continue;
        sawBoss = sawBoss || g->isBossStage;
        sawEnding = sawEnding || (g->objEnding && g->objEnding->activeSelf());
        sawResult = sawResult || (g->objResult && g->objResult->activeSelf());
        sawCredits = sawCredits || (g->objCredit && g->objCredit->activeSelf());
    }
    EXPECT_TRUE(sawBoss);
    EXPECT_TRUE(sawEnding);
    EXPECT_TRUE(sawResult);
    EXPECT_TRUE(sawCredits);
    EXPECT_NE(scene().Find("Menu"), nullptr) << "the credits lead to the menu";
    EXPECT_EQ(Saved::Get(Saved::kGameState, ""), "new");
    EXPECT_EQ(Saved::Get(Saved::kGold, int64_t{-1}), 0);
    EXPECT_EQ(Saved::Get(Saved::kMonLv, 0), 1);
    EXPECT_EQ(Saved::Get(Saved::kSaveKingdom, 0), 1);
    EXPECT_EQ(Saved::Get(Saved::kCountDragonArtifact, 0), 1) << "the first ending found an artifact";
}

}  // namespace
}  // namespace wk::test
