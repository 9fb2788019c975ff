// The run's endings and interruptions in the real play scene: the ending's choice, award and saved state, the
// taps through the ending screens, retry and the way to the menu, chests, decoration chains, fireballs, the
// bonfire's rest, the angel's reward, and monsters pushed off the road.
#include <fmt/format.h>

#include <set>

#include "app/scenes.h"
#include "combat/fireball_manager.h"
#include "combat/monster_manager.h"
#include "field/bonfire_manager.h"
#include "field/coin_manager.h"
#include "field/deco_manager.h"
#include "field/pool_member.h"
#include "field/treasure_manager.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/input/input.h"
#include "platform/input/press_router.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_press_source.h"
#include "platform/ui/ui_sprite.h"
#include "play/angel_manager.h"
#include "play/gold_text.h"
#include "play/main_scene.h"
#include "play/play_fixture.h"
#include "progression/item_tab_manager.h"

namespace wk::test {
namespace {

class EndingsTest : public PlayTest {
protected:
    void SetUp() override {
        Resources::SetRoot(WENDELKIN_ASSET_DIR);
        input = &engine.AddSystem(std::make_unique<Input>(engine));
        engine.AddSystem(std::make_unique<PhysicsSystem>(scene()));
        engine.AddSystem(std::make_unique<PressRouter>(scene())).AddSource(std::make_unique<UiPressSource>());
        RegisterMainScene();
        Scene::Register("MenuScene", [](Scene& s) { s.CreateObject("Menu"); });
    }
    ~EndingsTest() override { Resources::SetRoot("."); }

    // The gold credited and the gold still flying to the counter: a drop pays the moment it is thrown.
    int64_t Gold() const {
        int64_t gold = game->coinAmount;
        for (int i = 0; i < game->objectPool->childCount(); ++i) {
            const GameObject& o = game->objectPool->GetChild(i).gameObject();
            // Inactive children are waiting in the pool, and an amount left on them is no longer
            // on its way. Children without a CoinManager add nothing.
            if (const auto* coin = o.activeSelf() ? o.GetComponent<CoinManager>() : nullptr) gold += coin->coinAmount;
        }
        return gold;
    }

    void Load(std::string_view mode = "", std::string_view state = "new") {
        // The tutorials and hints have been seen, so nothing pauses the road.
        TutorialsSeen();
        Saved::Set(Saved::kGameMode, mode);
        Saved::Set(Saved::kGameState, state);
        scene().LoadScene(kMainSceneName);
        Step(2);
        game = GameManager::instance;
        hero = CharacterManager::instance;
        ASSERT_NE(game, nullptr);
    }
    void Seconds(float s) { Step(static_cast<int>(s * 60.f) + 1); }
    bool InMenu() { return scene().Find("Menu") != nullptr; }
    Input* input = nullptr;
};

TEST_F(EndingsTest, TheEndingIsGoodOnlyWithAllTenStoryArtifactsAndTheFifthAwardsNothing) {
    const struct {
        const char* owned;
        int32_t dragons;
        // The verdict for the artifacts as owned at the start. The check further down turns it to
        // good when the award completes the ten, as in the first case.
        bool good;
        int awarded;
    } cases[] = {
        {"11111111100000000000", 0, false, 1},  // nine owned: the award makes ten, but the choice comes after it
        {"11111111110000000000", 0, true, 0},   // all ten: nothing left to find
        {"11110000000000000000", 4, false, 0},  // fifth ending: no award
    };
    for (const auto& c : cases) {
        FreshStore();
        Saved::Set(Saved::kArtifact, c.owned);
        Saved::Set(Saved::kCountDragonArtifact, c.dragons);
        Saved::Set(Saved::kSaveKingdom, 2);
        Saved::Set(Saved::kGold, int64_t{500});
        Load();
        game->EndGame(2.f);
        game->EndGame(2.f);  // a second boss death changes nothing
        Seconds(2.1f);
        const std::string after = Saved::Get(Saved::kArtifact, "");
        int added = 0;
        // Adds the change of each flag, so a lost artifact would count as -1. From nine to ten
        // owned gives 1.
        for (size_t i = 0; i < 20; ++i) added += (after[i] == '1') - (c.owned[i] == '1');
        EXPECT_EQ(added, c.awarded) << c.owned;
        EXPECT_EQ(Saved::Get(Saved::kGameState, ""), "new");
        // The default of -1 tells a stored zero from a missing value. Gold, level and game state
        // are back at their start here, while the count of saved kingdoms goes up from 2 to 3.
        EXPECT_EQ(Saved::Get(Saved::kGold, int64_t{-1}), 0);
        EXPECT_EQ(Saved::Get(Saved::kMonLv, 0), 1);
        EXPECT_EQ(Saved::Get(Saved::kSaveKingdom, 0), 3) << "counted once";
        Seconds(8.f);
        // Nine owned plus the award is ten: the good ending.
        const bool good = c.good || c.awarded + 9 == 10;
        EXPECT_EQ(game->objRealEnding->activeSelf(), good) << c.owned;
        EXPECT_EQ(game->objEnding->activeSelf(), !good) << c.owned;
        EXPECT_FALSE(game->objMainUI->activeSelf());
    }
}

TEST_F(EndingsTest, TapsAreRefusedForASecondThenLeadThroughResultAndCreditsToTheMenu) {
    Saved::Set(Saved::kArtifact, "11000000000000000000");
    // The same dragon count as the fifth ending above, so objEnding is the screen to expect.
    Saved::Set(Saved::kCountDragonArtifact, 4);
    Load();
    game->EndGame(0.f);
    Seconds(8.2f);
    ASSERT_TRUE(game->objEnding->activeSelf());
    game->OnClick();
    EXPECT_TRUE(game->objEnding->activeSelf()) << "the first second is refused";
    Seconds(1.f);
    game->OnClick();
    EXPECT_TRUE(game->objResult->activeSelf());
    EXPECT_FALSE(game->objEnding->activeSelf());
    // No frames run between these taps: only the ending screen makes the player wait, while result
    // and credits accept a tap at once.
    game->OnClick();
    EXPECT_TRUE(game->objCredit->activeSelf());
    game->OnClick();
    Step(2);
    EXPECT_TRUE(InMenu());
}

TEST_F(EndingsTest, RetryKeepsTheStoryRunWithScoreZeroAndStartsEndlessAnew) {
    for (const std::string_view mode : {"", "Endless"}) {
        FreshStore();
        Saved::Set(Saved::kGold, int64_t{777});
        Load(mode, "continue");
        game->score = 1234;
        hero->SetCurHP(3);
        game->GameOverSetData();
        Step(150);  // the hero has fallen and the panel has settled
        // A marker that the play scene does not create itself. If it is gone later, the scene was
        // really built anew and not just reset.
        scene().CreateObject("OldScene");
        game->Retry();
        EXPECT_EQ(Saved::Get(Saved::kGameState, ""), mode.empty() ? "continue" : "new") << mode;
        if (mode.empty()) {
            EXPECT_EQ(Saved::Get(Saved::kCurScore, -1), 0);
        }
        // The run had 3 HP left, but a retry stores full health. The old hero is read here, before
        // any frame runs; after the reload only GameManager::instance is used.
        EXPECT_EQ(Saved::Get(Saved::kCurHp, 0), hero->GetHPMax());
        Step(3);
        EXPECT_EQ(scene().Find("OldScene"), nullptr) << "the scene was loaded again";
        ASSERT_NE(GameManager::instance, nullptr);
        if (mode.empty()) {
            EXPECT_EQ(GameManager::instance->coinAmount, 777) << "Story keeps its gold";
        }
    }
}

TEST_F(EndingsTest, TheMenuIsRefusedInTheShopAndWhileTheGameOverPanelOpens) {
    Load();
    game->OpenShop();
    game->GotoMainMenu();
    Step(2);
    EXPECT_FALSE(InMenu());
    // Closing the shop first means the next refusal can come only from the opening panel.
    game->CloseShop();
    game->GameOverSetData();
    game->GotoMainMenu();
    Step(2);
    EXPECT_FALSE(InMenu()) << "the panel is still sliding in";
    Step(150);
    game->GotoMainMenu();
    Step(2);
    EXPECT_TRUE(InMenu());
}

// Takes a chest from the pool and puts it on the road, closed. The flag is set explicitly because
// a pooled chest may still be open from its last use. The object stays with its pool; the caller
// gets a reference only.
TreasureManager& PlaceChest(GameManager& g) {
    GameObject* o = g.treasurePool->pop();
    o->transform().SetLocalPosition({300, -155, 0});
    o->SetActive(true);
    auto& chest = *o->GetComponent<TreasureManager>();
    chest.SetIsOpend(false);
    return chest;
}

TEST_F(EndingsTest, AChestOpensOnceWithAKeyByTapOrSwipeAndSaysNoKeyWithout) {
    Load();
    for (const bool swipe : {false, true}) {
        TreasureManager& chest = PlaceChest(*game);
        hero->SetKey(0);
        const int64_t gold = Gold();
        // A swipe arrives as a message and a tap as a press. The cast to void gives both arms of
        // the conditional the same type.
        swipe ? void(chest.OnMessage("OnTouchEnter")) : chest.OnPress(true);
        EXPECT_FALSE(chest.IsOpend());
        EXPECT_EQ(Gold(), gold);
        // Two keys, so that spending one differs from losing them all.
        hero->SetKey(2);
        swipe ? void(chest.OnMessage("OnTouchEnter")) : chest.OnPress(true);
        EXPECT_TRUE(chest.IsOpend());
        EXPECT_EQ(hero->GetKey(), 1) << "one key spent";
        EXPECT_GT(Gold(), gold) << "the treasure paid";
        chest.OnPress(true);
        EXPECT_EQ(hero->GetKey(), 1) << "an open chest takes nothing";
    }
}

TEST_F(EndingsTest, DecorationsInAChainPayTheirRankTimesTheGoldAndScore) {
    Load();
    game->MonsterLevel = 1;  // drop money 10: each pays 2…4 gold before its rank
    // Places a decoration, breaks it and returns the gold and score it brought. Gold counts coins
    // still in flight, so the result does not depend on when they land.
    auto breakOne = [&] {
        GameObject* o = game->decoPool->pop();
        o->transform().SetLocalPosition({300, -155, -1});
        o->SetActive(true);
        auto* d = o->GetComponent<DecoManager>();
        d->DisableEnter();
        const int64_t gold = Gold();
        const int32_t score = game->score;
        d->OnPress(true);
        d->DropCoin(DecoManager::kByOther);  // a second cause in the same frame pays nothing
        return std::pair{Gold() - gold, game->score - score};
    };
    Seconds(1.f);
    // Ranks 1, 2 and 3 bring 100, 200 and 300 points and 2 to 4, 4 to 8 and 6 to 12 gold. The 0.4
    // s between breaks is short enough to keep the chain going.
    for (int rank = 1; rank <= 3; ++rank) {
        const auto [gold, score] = breakOne();
        EXPECT_EQ(score, 100 * rank);
        EXPECT_GE(gold, 2 * rank);
        EXPECT_LE(gold, 4 * rank);
        Seconds(0.4f);
    }
    // Together with the wait at the end of the loop this makes 62 frames, a little over a second,
    // and the chain has ended.
    Seconds(0.6f);
    EXPECT_EQ(breakOne().second, 100) << "a late break starts the chain again";
}

TEST_F(EndingsTest, AFireballStrikesOnce) {
    Saved::Set(Saved::kSelectCharacter, 2);
    Load();
    game->PickupFireball();
    auto* fireball = game->objTempFireball.get()->GetComponent<FireballManager>();
    GameObject* a = game->monsterPool->pop();
    GameObject* b = game->monsterPool->pop();
    for (GameObject* m : {a, b}) {
        m->GetComponent<MonsterManager>()->SetData(game->monsterArray[0], MonsterManager::kNormal);
        m->SetActive(true);
    }
    // Read after activation, so that whatever activating a monster does to its health is already
    // included.
    const int32_t hpA = a->GetComponent<MonsterManager>()->hp, hpB = b->GetComponent<MonsterManager>()->hp;
    // The handler is called directly for two monsters with no frame between. The second hit must
    // therefore be refused by the fireball's own state, not by the physics step.
    fireball->OnTriggerEnter(*a->GetComponent<Collider>());
    fireball->OnTriggerEnter(*b->GetComponent<Collider>());
    EXPECT_LT(a->GetComponent<MonsterManager>()->hp, hpA);
    EXPECT_EQ(b->GetComponent<MonsterManager>()->hp, hpB);
    EXPECT_TRUE(fireball->HasStruck());
}

TEST_F(EndingsTest, ABonfireRestsOnceEvenAfterALongFrameAndKeepOnWalksOn) {
    Load("Endless");
    hero->SetCurHP(5);
    GameObject* o = game->bonfirePool->pop();
    o->transform().SetLocalPosition({20, -155, 0});
    o->SetActive(true);
    game->SetScroll(true);
    engine.Frame(2.f);  // a hitch carries it well past the hero's spot
    EXPECT_EQ(game->GetState(), GameState::BREAKTIME);
    EXPECT_FALSE(game->bScroll);
    EXPECT_EQ(hero->GetCurHP(), hero->GetHPMax());
    EXPECT_TRUE(game->objBreaktime->activeSelf());
    Step(60);
    game->Keepon();
    EXPECT_EQ(game->GetState(), GameState::PLAY);
    EXPECT_TRUE(game->bScroll);
    // The bonfire was not taken away by the test, so these frames show that resuming the scroll
    // beside it does not start a second rest.
    Step(30);
    EXPECT_EQ(game->GetState(), GameState::PLAY) << "the same fire rests once";
}

TEST_F(EndingsTest, TheAngelPaysAtLeastItsLowerBoundAndNothingInTheShop) {
    Load();
    auto& angel = *game->objAngel->GetComponent<AngelManager>();
    game->ActiveAngel();
    Step(2);
    // Changes the live table through references. With no drop money in any row the reward range is
    // empty, whichever row the angel uses.
    for (MonsterProperty& row : game->monsterArray) row.drop_money = 0;
    const int64_t gold = Gold();
    angel.OnPress(true);
    EXPECT_EQ(Gold() - gold, 1) << "an empty range pays its lower bound";
    EXPECT_FALSE(game->IsAngelStone());
    game->OpenShop();
    angel.OnPress(true);
    EXPECT_EQ(Gold() - gold, 1);
}

TEST_F(EndingsTest, APushedMonsterComesBackAndOnePastTheRightEdgeReturnsToItsPool) {
    Load();
    game->SetScroll(true);
    GameObject* o = game->monsterPool->pop();
    auto* m = o->GetComponent<MonsterManager>();
    m->SetData(game->monsterArray[0], MonsterManager::kNormal);
    o->transform().SetLocalPosition({0, -155, -2});
    o->SetActive(true);
    m->Hitted(kAttackFireball);
    o->GetComponent<Rigidbody>()->AddForce({99, 0, 0});
    o->GetComponent<Rigidbody>()->drag = 0.5f;
    Seconds(1.f);
    // Measured after one second of the push. Three seconds later the monster must be left of this
    // point, which shows that it walks again and not merely that it stopped.
    const float pushedTo = o->transform().localPosition().x;
    Seconds(3.f);
    EXPECT_LT(o->transform().localPosition().x, pushedTo) << "it walks back";
    GameObject* far = game->monsterPool->pop();
    // Far to the right of the road's usual objects, and active from the start; three frames are
    // enough for it to be taken back.
    far->transform().SetLocalPosition({1600, -155, -2});
    far->SetActive(true);
    Step(3);
    EXPECT_FALSE(far->activeSelf()) << "back in its pool";
}

}  // namespace
}  // namespace wk::test

namespace wk::test {
namespace {

TEST_F(EndingsTest, GameOverHidesTheWarningAndShowsTheRunsKillsAndGold) {
    Load();
    game->objWarning->SetActive(true);
    // Set before the game over call, as the labels are read right after it with no frame in
    // between.
    game->resultData.killTotal = 17;
    game->AddGold(250);
    game->GameOverSetData();
    EXPECT_FALSE(game->objWarning->activeSelf());
    EXPECT_TRUE(game->isTimeSlow) << "the fall plays slowed";
    auto stat = [&](std::string_view path) {
        Transform* t = game->objGameover->transform().Find(path);
        // A missing label gives a text that matches no expected value, so the check fails readably
        // instead of following a null pointer.
        return t ? View::GetText(&t->gameObject()) : std::string("(none)");
    };
    EXPECT_EQ(stat("Stats/Kills/Label"), "17");
    EXPECT_EQ(stat("Stats/Gold/Label"), "250 G");
}

}  // namespace
}  // namespace wk::test

namespace wk::test {
namespace {

// Counts the bosses standing in the stage pool. Inactive ones are left out because they are only
// stored there, and children without a MonsterManager are passed over before their name is read.
int ActiveBosses(GameManager& g) {
    int n = 0;
    for (int i = 0; i < g.stagePool->childCount(); ++i) {
        GameObject& o = g.stagePool->GetChild(i).gameObject();
        if (auto* m = o.GetComponent<MonsterManager>(); m && o.activeSelf() && m->mon_name == MonsterManager::kBossName)
            ++n;
    }
    return n;
}

TEST_F(EndingsTest, TheBossCallIsOfferedAtLevel30InStoryAndBringsOneBossWhoseDeathEndsTheWarning) {
    // Story comes last on purpose: the calls after the loop use the scene loaded in its final
    // round, and only there is the boss button offered.
    for (const std::string_view mode : {"Endless", ""}) {
        FreshStore();
        Load(mode);
        game->MonsterLevel = 30;
        game->CheckReadyBoss();
        EXPECT_EQ(game->objBossButton->activeSelf(), mode.empty()) << mode;
    }
    game->ClickCallBoss();
    // Both calls fall in the same frame, so the second must be refused before the first has had a
    // frame to run.
    game->ClickCallBoss();
    Step(1);
    EXPECT_EQ(ActiveBosses(*game), 1) << "a second call does nothing";
    EXPECT_FALSE(game->objBossButton->activeSelf());
    EXPECT_TRUE(game->objWarning->activeSelf());
    EXPECT_GT(game->shake_intensity, 0.f);
    game->EndGame(2.f);
    // No frame has passed since EndGame, so the warning goes at once and does not wait for the two
    // seconds.
    EXPECT_FALSE(game->objWarning->activeSelf());
}

}  // namespace
}  // namespace wk::test

// The road and the end of a run as the player meets them: Stop stands the road, the dragon comes and goes
// without a dead button, the ending stands still and shows the one who played, and the game-over panel
// counts the gold the save keeps.
namespace wk::test {
namespace {

std::set<GameObject*> MonstersOnTheRoad(GameManager& g) {
    std::set<GameObject*> on;
    for (int i = 0; i < g.stagePool->childCount(); ++i) {
        GameObject& o = g.stagePool->GetChild(i).gameObject();
        if (o.activeSelf() && o.GetComponent<MonsterManager>()) on.insert(&o);
    }
    return on;
}

TEST_F(EndingsTest, StopStandsTheRoadWithTheHeroAndGoStartsBoth) {
    Load();
    GameObject* ground = Find("PlayArea/LandManager/Land1");
    ASSERT_NE(ground, nullptr);
    game->ClickGoStop();
    Seconds(3.f);
    game->ClickGoStop();
    ASSERT_EQ(hero->GetState(), CharState::READY);
    const float distance = game->varDistance;
    const Vector3 groundAt = ground->transform().localPosition();
    const std::set<GameObject*> before = MonstersOnTheRoad(*game);
    Seconds(6.f);
    EXPECT_FALSE(game->bScroll);
    EXPECT_EQ(game->varDistance, distance) << "no distance is walked standing";
    EXPECT_EQ(ground->transform().localPosition(), groundAt) << "the ground stands";
    for (GameObject* m : MonstersOnTheRoad(*game)) EXPECT_TRUE(before.count(m)) << "a monster came to a hero standing";
    game->ClickGoStop();
    Seconds(1.f);
    EXPECT_TRUE(game->bScroll);
    EXPECT_GT(game->varDistance, distance);
    EXPECT_NE(ground->transform().localPosition(), groundAt);
}

TEST_F(EndingsTest, TheBadEndingsHintIsStillThereTwoSecondsLater) {
    // One ending in seven keeps the screen's own line; a few seeds surely give a hint.
    bool hinted = false;
    for (uint32_t seed = 1; seed <= 6 && !hinted; ++seed) {
        FreshStore();
        Saved::Set(Saved::kCountDragonArtifact, 4);
        Load();
        Random::InitState(seed);
        game->EndGame(0.f);
        Seconds(8.2f);
        ASSERT_TRUE(game->objEnding->activeSelf());
        GameObject& label = game->objBadEnding->transform().Find("Label")->gameObject();
        const std::string shown = label.GetComponent<Label>()->text;
        if (shown == Text::Get("BadEnding")) continue;
        hinted = true;
        std::set<std::string> hints;
        for (int n = 1; n <= 6; ++n) hints.insert(Text::Get(fmt::format("Hint{}", n)));
        EXPECT_TRUE(hints.count(shown)) << shown;
        Seconds(2.f);
        EXPECT_EQ(label.GetComponent<Label>()->text, shown);
    }
    EXPECT_TRUE(hinted) << "the hint was never seen after its first frame";
}

TEST_F(EndingsTest, ADragonArrivingOnItsOwnTakesTheBossCallAwayAndItsWarningGoesOnceItIsInSight) {
    Load();
    hero->hpMax = hero->curHp = 9'999'999;
    game->MonsterLevel = 30;
    game->ClickGoStop();
    Seconds(0.1f);
    ASSERT_TRUE(game->objBossButton->activeSelf()) << "level 30 offers the call";
    for (int i = 0; i < 120 * 60 && !game->isBossStage; ++i) {
        if (!game->bScroll) game->ClickGoStop();
        Step();
    }
    ASSERT_TRUE(game->isBossStage) << "the dragon came by itself";
    EXPECT_FALSE(game->objBossButton->activeSelf()) << "nothing is left to call";
    EXPECT_TRUE(game->objWarning->activeSelf());
    for (int i = 0; i < 30 * 60 && !game->BossOnScreen(); ++i) Step();
    ASSERT_TRUE(game->BossOnScreen());
    Step();
    EXPECT_FALSE(game->objWarning->activeSelf());
    EXPECT_FALSE(game->objBossButton->activeSelf());
}

TEST_F(EndingsTest, TheRoadStandsStillForTheEndingAndGoNoLongerWalks) {
    Load();
    game->ClickGoStop();
    Seconds(2.f);
    ASSERT_TRUE(game->bScroll);
    // As the boss's death does: the hero stands and the ending begins.
    hero->Stop();
    game->EndGame(2.f);
    EXPECT_FALSE(game->bScroll);
    const float distance = game->varDistance;
    game->ClickGoStop();
    Seconds(10.f);
    EXPECT_EQ(hero->GetState(), CharState::READY);
    EXPECT_EQ(game->varDistance, distance);
}

TEST_F(EndingsTest, TheEndingShowsTheHeroWhoPlayed) {
    const std::pair<int, std::string_view> heroes[] = {{1, "texture/character/Knight M_1"},
                                                       {2, "texture/character/Sorcerer_1"}};
    for (const auto& [character, picture] : heroes) {
        FreshStore();
        Saved::Set(Saved::kSelectCharacter, character);
        Saved::Set(Saved::kCountDragonArtifact, 4);
        Load();
        game->EndGame(0.f);
        Seconds(8.2f);
        GameObject* shown = Find("Ending/BadEnding/Hero");
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(View::GetMainTexture(shown), picture) << character;
        EXPECT_EQ(shown->GetComponent<UiSprite>()->texture, Resources::LoadTexture(picture)) << character;
    }
}

TEST_F(EndingsTest, TheGameOverPanelCountsTheGoldTheSaveKeepsCoinsInFlightIncluded) {
    Load();
    game->AddGold(250);
    game->DropCoin(123, {0, 0, 0});
    hero->DeathProcess();
    Seconds(5.f);
    const int64_t saved = Saved::Get(Saved::kGold, int64_t{0});
    ASSERT_GT(saved, 250) << "the coins reached the purse";
    const Transform* label = game->objGameover->transform().Find("Stats/Gold/Label");
    EXPECT_EQ(View::GetText(&label->gameObject()), GoldText(saved));
    EXPECT_EQ(View::GetText(game->coinLabel), GoldText(saved));
}

}  // namespace
}  // namespace wk::test

// The tutorials that come with play itself: the angel's tip stops it mid-flight, the tooltip tip under the worn
// artifacts goes with the first tap, the item tip leads to the upgrade the purse covers, and the hero speaks.
namespace wk::test {
namespace {

TEST_F(EndingsTest, TheAngelHangsInTheAirWhileItsTipShowsAndFliesOnAfter) {
    Load();
    game->tutorialTipAngel = 0;
    Saved::Set(Saved::kTutorialTipAngel, 0);
    game->ActiveAngel();
    for (int i = 0; i < 10 * 60 && !game->objTipAngel->activeSelf(); ++i) Step();
    ASSERT_TRUE(game->objTipAngel->activeSelf());
    EXPECT_EQ(Saved::Get(Saved::kTutorialTipAngel), 1);
    EXPECT_EQ(game->GetState(), GameState::PAUSE);
    const float x = game->objAngel->transform().localPosition().x;
    EXPECT_LE(x, AngelManager::kTipX);
    EXPECT_GT(x, -205.f) << "in sight";
    Seconds(1.f);
    EXPECT_EQ(game->objAngel->transform().localPosition().x, x);
    game->DeactiveTutorialTipAngel();
    EXPECT_EQ(game->GetState(), GameState::PLAY);
    Seconds(0.5f);
    EXPECT_LT(game->objAngel->transform().localPosition().x, x) << "it flies on";
}

TEST_F(EndingsTest, TheTooltipTipShowsUnderTheWornArtifactsWithoutStoppingAndTheFirstTapHidesIt) {
    TutorialsSeen();
    Saved::Set(Saved::kTutorialTipTooltip, 0);
    Saved::Set(Saved::kArtifact, "10000000000000000000");
    Saved::Set(Saved::kCharArtifact1, 1);
    Saved::Set(Saved::kGameState, "new");
    scene().LoadScene(kMainSceneName);
    Step(2);
    game = GameManager::instance;
    ASSERT_TRUE(game->objTipTooltip->activeSelf());
    EXPECT_EQ(game->GetState(), GameState::PLAY);
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_EQ(Saved::Get(Saved::kTutorialTipTooltip), 1);
    input->Queue(InputEvent::At(InputEvent::Kind::Tap, {360, 700}));
    Step(2);
    EXPECT_FALSE(game->objTipTooltip->activeSelf());
}

TEST_F(EndingsTest, TheItemTipOpensTheItemTabOnTheUpgradeThePurseCoversAndNoLeavesTheShopShut) {
    for (const bool accept : {false, true}) {
        FreshStore();
        Load();
        game->tutorialItem = 0;
        const int32_t shield = hero->GetSlotID(EquipSlot::Shield);
        // Enough for the next shield, not the next weapon (the first the tab looks at).
        const int32_t price = game->FindItem(shield + 1).price;
        ASSERT_LT(price, game->FindItem(hero->GetSlotID(EquipSlot::Weapon) + 1).price);
        game->AddGold(price);
        Step();
        ASSERT_TRUE(game->objItemUp->activeSelf());
        EXPECT_EQ(game->GetState(), GameState::PAUSE);
        if (!accept) {
            game->CancelTutorialItem();
            EXPECT_FALSE(game->objShop->activeSelf());
            EXPECT_EQ(game->GetState(), GameState::PLAY);
            EXPECT_EQ(Time::timeScale(), 1.f);
            continue;
        }
        game->AcceptTutorialItem();
        EXPECT_TRUE(game->objShop->activeSelf());
        EXPECT_EQ(game->GetState(), GameState::SHOP);
        EXPECT_TRUE(Find("Shop/ItemPanel")->activeInHierarchy());
        EXPECT_EQ(ItemTabManager::instance->selectedType, "shield");
    }
}

TEST_F(EndingsTest, TheHeroSpeaksAtTheStartOfARunWhenTheDragonComesAndWhenFallingLow) {
    Load();
    GameObject* bubble = hero->objCharacterDialogue;
    ASSERT_TRUE(bubble->activeSelf()) << "a word as the run starts";
    Seconds(4.1f);
    EXPECT_FALSE(bubble->activeSelf());
    game->MonsterLevel = 30;
    game->ClickCallBoss();
    game->ClickGoStop();
    for (int i = 0; i < 30 * 60 && !game->BossOnScreen(); ++i) Step();
    Step();
    EXPECT_TRUE(bubble->activeSelf()) << "the dragon comes in sight";
    hero->DeactiveDialogue();
    hero->hpMax = 1000;
    hero->curHp = 300;
    hero->Hitted(40);
    EXPECT_FALSE(bubble->activeSelf()) << "still above a quarter";
    hero->curHp = 260;
    hero->Hitted(100);
    EXPECT_TRUE(bubble->activeSelf()) << "fallen below a quarter";
}

}  // namespace
}  // namespace wk::test
