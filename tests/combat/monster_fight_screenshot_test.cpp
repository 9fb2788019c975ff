// Draws a fight in the real play scene headless and writes fight.png in the working folder, for eyes: a skill
// strike kills two monsters in a row, then taps juggle a third in the air.
#include "combat/monster_manager.h"
#include "platform/render/camera.h"
#include "play/drawn_main_scene.h"
#include "support/temp_folder.h"

namespace wk::test {
namespace {

class FightScreenshotTest : public DrawnMainSceneTest {
protected:
    // A first run: the hero says nothing yet (its words would draw from the game's random sequence).
    void RegisterPlayScene() override {
        DrawnMainSceneTest::RegisterPlayScene();
        Saved::Set(Saved::kTutorialStart, 0);
    }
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
};

TEST_F(FightScreenshotTest, ASkillStrikeKillChainAndAJuggledMonster) {
    ASSERT_TRUE(game->objTutorial->activeSelf()) << "a first run opens on the start tutorial";
    game->DeactiveTutorialStart();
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
    // Both fell to the strike: back in their pool, or still falling if the strike threw them up; the tally
    // remembers them.
    EXPECT_EQ(game->resultData.killTotal, killsBefore + 2);
    for (const MonsterManager* m : {&first, &second})
        EXPECT_TRUE(!m->gameObject().activeSelf() || m->monState == MonState::DEAD);
    EXPECT_EQ(juggled.monState, MonState::READY) << "the tough one only staggers";
    EXPECT_TRUE(game->killLabel->activeSelf());
    EXPECT_EQ(View::GetText(game->killLabel), "2KILL");

    juggled.Knockback(kAttackContact);
    Step(15);
    // Taps land a little off the flying monster's centre, as a thumb would.
    Camera& camera = *Camera::main();
    for (const Vector2 off : {Vector2{14, 10}, Vector2{-12, 16}, Vector2{10, -14}}) {
        input->Queue(
            InputEvent::At(InputEvent::Kind::Tap, camera.WorldToScreenPoint(juggled.transform().position()) + off));
        Step(9);
    }
    EXPECT_EQ(juggled.monState, MonState::AIR);
    EXPECT_EQ(View::GetText(game->hitLabel), "3HIT");
    EXPECT_EQ(render->renderer().totalStats().missingTextureDraws, 0);
    EXPECT_TRUE(screen->CaptureScreenPng(TempFolder().File("fight.png")));
}

}  // namespace
}  // namespace wk::test
