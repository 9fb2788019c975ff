// Draws a fight in the real play scene headless and writes fight.png in the working folder, for eyes: a skill
// strike kills two monsters in a row, then taps juggle a third in the air.
#include "combat/monster_manager.h"
#include "platform/backend/headless/headless_screen.h"
#include "platform/core/resources.h"
#include "platform/input/input.h"
#include "platform/input/press_router.h"
#include "platform/physics/physics_system.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_press_source.h"
#include "play/main_scene.h"
#include "platform/render/camera.h"
#include "play/play_fixture.h"

namespace wk::test {
namespace {

// Outlives the engine, which draws onto it until the very end.
struct ScreenFirst {
    std::unique_ptr<HeadlessScreen> screen = HeadlessScreen::Create();
};

class FightScreenshotTest : public ScreenFirst, public PlayTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(screen);
        Resources::SetRoot(WENDELKIN_ASSET_DIR);
        input = &engine.AddSystem(std::make_unique<Input>(engine));
        engine.AddSystem(std::make_unique<PhysicsSystem>(scene()));
        engine.AddSystem(std::make_unique<PressRouter>(scene())).AddSource(std::make_unique<UiPressSource>());
        render = &engine.AddSystem(std::make_unique<RenderSystem>(*screen));
        RegisterMainScene();
        scene().LoadScene(kMainSceneName);
        Step(2);
        game = GameManager::instance;
        hero = CharacterManager::instance;
        ASSERT_NE(game, nullptr);
    }
    ~FightScreenshotTest() override { Resources::SetRoot("."); }

    MonsterManager& Place(const MonsterProperty& row, float x) {
        GameObject* o = game->monsterPool->pop();
        o->transform().SetLocalPosition({x, MonsterManager::kGroundY, -2});
        o->transform().SetLocalEulerAngles({0, 0, -180});
        o->transform().SetLocalScale(GameManager::ObjectSize);
        auto* m = o->GetComponent<MonsterManager>();
        m->SetData(row, MonsterManager::kNormal);
        o->SetActive(true);
        m->UpdateHpBar();
        return *m;
    }

    Input* input = nullptr;
    RenderSystem* render = nullptr;
};

TEST_F(FightScreenshotTest, ASkillStrikeKillChainAndAJuggledMonster) {
    input->Queue(InputEvent::Named(InputEvent::Kind::Press, "GoButton"));
    Step(120);
    const MonsterProperty& bat = game->monsterArray[1];
    MonsterProperty tough = game->monsterArray[4];
    tough.hp = 3000;
    MonsterManager& juggled = Place(tough, -100);
    MonsterManager& first = Place(bat, -40);
    MonsterManager& second = Place(bat, -5);
    hero->skillAtk = 200;
    const int32_t killsBefore = game->resultData.killTotal;
    input->Queue(InputEvent::Named(InputEvent::Kind::Press, "SkillButton"));
    Step(2);
    // The dead are already back in their pool; the tally remembers them.
    EXPECT_EQ(game->resultData.killTotal, killsBefore + 2);
    EXPECT_FALSE(first.gameObject().activeSelf());
    EXPECT_FALSE(second.gameObject().activeSelf());
    EXPECT_EQ(juggled.monState, MonState::READY) << "the tough one only staggers";
    EXPECT_TRUE(game->killLabel->activeSelf());
    EXPECT_EQ(View::GetText(game->killLabel), "2KILL");

    juggled.Knockback(kAttackContact);
    Step(15);
    // Taps land a little off the flying monster's centre, as a thumb would.
    Camera& camera = *Camera::main();
    for (const Vector2 off : {Vector2{14, 10}, Vector2{-12, 16}, Vector2{10, -14}}) {
        input->Queue(InputEvent::At(InputEvent::Kind::Tap, camera.WorldToScreenPoint(juggled.transform().position()) + off));
        Step(9);
    }
    EXPECT_EQ(juggled.monState, MonState::AIR);
    EXPECT_EQ(View::GetText(game->hitLabel), "3HIT");
    EXPECT_EQ(render->renderer().totalStats().missingTextureDraws, 0);
    EXPECT_TRUE(screen->CaptureScreenPng("fight.png"));
}

}  // namespace
}  // namespace wk::test
