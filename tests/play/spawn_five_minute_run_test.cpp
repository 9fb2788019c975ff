// The real play scene, headless: five minutes played from an input script (the road brings monsters, the script's
// taps strike the knocked ones, kills chain, the level climbs), then the hero left alone dies; and
// taps juggling a knocked monster through its wide touch area.
#include <algorithm>

#include "app/scenes.h"
#include "combat/monster_draw_scale.h"
#include "combat/monster_manager.h"
#include "field/fx_manager.h"
#include "platform/core/resources.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/input/press_router.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_press_source.h"
#include "play/main_scene.h"
#include "play/play_fixture.h"

namespace wk::test {
namespace {

class FiveMinuteRunTest : public PlayTest {
protected:
    void SetUp() override {
        // A player who has seen the decoration and chest hints: nothing stops the scripted run.
        Resources::SetRoot(WENDELKIN_ASSET_DIR);
        input = &engine.AddSystem(std::make_unique<Input>(engine));
        engine.AddSystem(std::make_unique<PhysicsSystem>(scene()));
        engine.AddSystem(std::make_unique<PressRouter>(scene())).AddSource(std::make_unique<UiPressSource>());
        RegisterMainScene();
        TutorialsSeen();
    }
    ~FiveMinuteRunTest() override { Resources::SetRoot("."); }
    Input* input = nullptr;
};

TEST_F(FiveMinuteRunTest, TheScriptedRunKillsChainsLevelsUpAndTheHeroLeftAloneDies) {
    const InputScript::Parsed script =
        InputScript::Load(std::string(WENDELKIN_SOURCE_DIR) + "/tests/play/scripts/five_minutes.script");
    ASSERT_FALSE(script.error) << script.error->message;
    input->SetScript(script.events);
    scene().LoadScene(kMainSceneName);

    constexpr int kFiveMinutes = 5 * 60 * 60;
    int32_t bestHitChain = 0, bestKillChain = 0, topLevel = 0;
    size_t effectsAtStart = 0, effectsShown = 0;
    for (int frame = 0; frame < kFiveMinutes; ++frame) {
        Step();
        if (!GameManager::instance) continue;
        ASSERT_NE(FxManager::instance, nullptr);
        if (effectsAtStart == 0) effectsAtStart = FxManager::instance->madeCount();
        for (const char* name : {"FX_Ghost", "FX_Attack_Way"})
            effectsShown = std::max(effectsShown, static_cast<size_t>(FxManager::instance->pool(name)->count()) -
                                                      FxManager::instance->pool(name)->size());
        bestHitChain = std::max(bestHitChain, GameManager::instance->tempHitCount);
        bestKillChain = std::max(bestKillChain, GameManager::instance->killCount);
        topLevel = std::max(topLevel, GameManager::instance->GetMonsterLevel());
    }
    game = GameManager::instance;
    hero = CharacterManager::instance;
    ASSERT_NE(game, nullptr);
    EXPECT_GE(game->resultData.killTotal, 30);
    EXPECT_GE(bestHitChain, 1) << "a tap struck a knocked monster";
    EXPECT_GE(bestKillChain, 2) << "kills chained";
    EXPECT_GE(topLevel, 3);
    EXPECT_LE(topLevel, 6);
    // Past the script the hero walks alone; the road wears it down within minutes. (A death during the script is
    // retried when a tap lands on the game-over panel, as a thumb's would.)
    constexpr int kAloneAtMost = 10 * 60 * 60;
    for (int frame = 0; frame < kAloneAtMost; ++frame) {
        game = GameManager::instance;
        hero = CharacterManager::instance;
        if (hero->GetState() == CharState::DEAD) break;
        // The road walks on: a retried run waits for Go.
        if (!game->bScroll && frame % 60 == 0) input->Queue(InputEvent::Named(InputEvent::Kind::Press, "GoButton"));
        Step();
    }
    EXPECT_GE(game->resultData.deathCount, 1);
    EXPECT_EQ(hero->GetState(), CharState::DEAD);
    EXPECT_EQ(game->GetState(), GameState::GAMEOVER);
    EXPECT_FALSE(game->bScroll) << "the road stopped with the hero";
    EXPECT_EQ(FxManager::instance->madeCount(), effectsAtStart) << "no effect object was made during play";
    EXPECT_GE(effectsShown, 1u) << "deaths and air strikes showed their effects";
    printf("five minutes: %d kills, best hit chain %d, best kill chain %d, level %d, score %d, gold %lld\n",
           game->resultData.killTotal, bestHitChain, bestKillChain, topLevel, game->score,
           static_cast<long long>(game->coinAmount));
}

// A monster placed just in front of the hero, out of reach, with plenty of HP.
MonsterManager& InFrontOfTheHero(GameManager& game) {
    MonsterProperty row;
    row.name = "Slime";
    row.level = 1;
    row.hp = 5000;
    row.texture1Path = "texture/monster/Slime_1";
    row.texture2Path = "texture/monster/Slime_2";
    GameObject* o = game.monsterPool->pop();
    o->transform().SetLocalPosition({-100, MonsterManager::kGroundY, -2});
    o->transform().SetLocalEulerAngles({0, 0, -180});
    o->transform().SetLocalScale(GameManager::ObjectSize);
    auto* m = o->GetComponent<MonsterManager>();
    m->SetData(row, MonsterManager::kNormal);
    o->SetActive(true);
    return *m;
}

MonsterProperty KindRow(const std::string& name) {
    MonsterProperty row;
    row.name = name;
    row.level = 1;
    row.hp = 10;
    row.texture1Path = "texture/monster/" + name + "_1";
    row.texture2Path = "texture/monster/" + name + "_2";
    return row;
}

// The picture's lower and upper edges in the road's units, as the turned monster stands.
std::pair<float, float> DrawnFeetAndTop(const GameObject& o) {
    const Rect r = o.GetComponent<SpriteRenderer>()->drawnRect();
    const float a = o.transform().TransformPoint({0, r.y0, 0}).y, b = o.transform().TransformPoint({0, r.y1, 0}).y;
    return {std::min(a, b), std::max(a, b)};
}

TEST_F(FiveMinuteRunTest, ASmallKindGrowsUpFromItsFeetAndThePooledMonsterShrinksBackForTheNextKind) {
    scene().LoadScene(kMainSceneName);
    Step(2);
    game = GameManager::instance;
    ASSERT_NE(game, nullptr);
    MonsterManager& m = InFrontOfTheHero(*game);
    GameObject& o = m.gameObject();
    auto touchWidth = [&o] {
        return o.transform().Find("TouchArea")->gameObject().GetComponent<BoxCollider>()->size.x;
    };
    m.SetData(KindRow("Wolf"), MonsterManager::kNormal);
    const float touchAsBuilt = touchWidth();
    const auto [feet, top] = DrawnFeetAndTop(o);
    const float square = top - feet;

    const struct {
        const char* kind;
        float factor;
    } cases[] = {{"Slime", MonsterDrawScale("Slime")}, {"Spider", MonsterDrawScale("Spider")}, {"Wolf", 1.f}};
    for (const auto& c : cases) {
        // Twice, as a pooled monster takes the same kind again.
        for (int again = 0; again < 2; ++again) m.SetData(KindRow(c.kind), MonsterManager::kNormal);
        const auto [kindFeet, kindTop] = DrawnFeetAndTop(o);
        EXPECT_NEAR(kindFeet, feet, 1e-3f) << c.kind << ": the feet stay on the road";
        EXPECT_NEAR(kindTop - kindFeet, square * c.factor, 1e-3f) << c.kind;
        EXPECT_FLOAT_EQ(o.GetComponent<BoxCollider>()->size.x, c.factor) << c.kind;
        EXPECT_FLOAT_EQ(touchWidth(), touchAsBuilt + c.factor - 1.f) << c.kind << ": the touch area keeps its margin";
    }
    EXPECT_GT(MonsterDrawScale("Slime"), 2.f);
}

TEST_F(FiveMinuteRunTest, TapsNearAFlyingMonsterJuggleItThroughItsWideTouchArea) {
    scene().LoadScene(kMainSceneName);
    Step(2);
    game = GameManager::instance;
    ASSERT_NE(game, nullptr);
    MonsterManager& m = InFrontOfTheHero(*game);
    Step();

    // The monster's width on screen, measured through the camera so the test follows the framing.
    Camera& camera = *Camera::main();
    const Vector2 centre = camera.WorldToScreenPoint(m.transform().position());
    const float width = (camera.WorldToScreenPoint(m.transform().TransformPoint({0.5f, 0, 0})) - centre).Length() * 2;
    // A small kind is drawn wider than its square: the touch area keeps its margin around what is drawn.
    const float drawnHalf = width * m.gameObject().GetComponent<SpriteRenderer>()->drawnSize().x / 2;
    // A tap beside the picture still reaches it; one well past the touch area does not.
    input->Queue(InputEvent::At(InputEvent::Kind::Tap, centre + Vector2{drawnHalf + width * 0.25f, 0}));
    Step(2);
    EXPECT_TRUE(m.objMiniHpBar->activeSelf()) << "the press showed its bar";
    input->Queue(InputEvent::At(InputEvent::Kind::Tap, centre + Vector2{drawnHalf + width * 0.8f, 0}));
    m.DisableHpBar();
    Step(2);
    EXPECT_FALSE(m.objMiniHpBar->activeSelf()) << "too far off";

    // A thumb chasing the flying monster, always a little off its centre.
    m.Knockback(kAttackContact);
    Step(15);  // near the top of its flight
    const Vector2 offsets[] = {{0.3f, 0.2f}, {-0.25f, 0.3f}, {0.2f, -0.3f}};
    int32_t chain = 0;
    for (int i = 0; i < 12 && m.monState == MonState::AIR; ++i) {
        const Vector2 at = camera.WorldToScreenPoint(m.transform().position()) + offsets[i % 3] * width;
        input->Queue(InputEvent::At(InputEvent::Kind::Tap, at));
        Step(10);
        chain = std::max(chain, game->tempHitCount);
    }
    EXPECT_GE(chain, 6) << "taps at six a second keep a knocked monster in the air";
    EXPECT_EQ(View::GetText(game->hitLabel), fmt::format("{}HIT", chain));
}

}  // namespace
}  // namespace wk::test
