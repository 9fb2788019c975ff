// Tutorials and hints: each occasion shows its panel once, saving its flag as it shows; refused shows leave the
// flag for the next occasion; the level panels stack and pay their gems once; the air tip marks the monster.
#include <functional>

#include "combat/combat_fixture.h"
#include "data/saved_state_catalogue.h"
#include "field/gem_manager.h"
#include "field/potion_manager.h"

namespace wk::test {
namespace {

class TutorialTest : public CombatTest {
protected:
    void SetUp() override {
        BuildCombat();
        for (GameObject* GameManager::*field :
             {&GameManager::objTutorial, &GameManager::objTipPotion, &GameManager::objTipAir, &GameManager::objTipChest,
              &GameManager::objTipShop, &GameManager::objTipDeco, &GameManager::objViral1, &GameManager::objViral2,
              &GameManager::objViral3, &GameManager::objBuyPotion, &GameManager::objTipAirMarker,
              &GameManager::objCharacterUp, &GameManager::objItemUp, &GameManager::objTipAbility,
              &GameManager::objTipAngel, &GameManager::objTipTooltip}) {
            GameObject& panel = scene().CreateObject("Panel");
            panel.SetActive(false);
            game->*field = &panel;
        }
    }
    ~TutorialTest() override { Time::SetTimeScale(1); }

public:
    // What the hero holds and what is flying to its counter: a reward counts the moment it is thrown.
    template <class Pickup>
    int32_t HeldAndOwed(int32_t held) const {
        // Each owed pickup in the pool counts as one unit, whatever its kind shows: a hero holding
        // 1 gem with 3 owed ones in flight gives 4. Children without the asked component, or no
        // longer owed, are passed over.
        for (int i = 0; i < game->objectPool->childCount(); ++i)
            if (auto* p = game->objectPool->GetChild(i).gameObject().GetComponent<Pickup>(); p && p->IsOwed()) ++held;
        return held;
    }
    int32_t Gems() const { return HeldAndOwed<GemManager>(hero->GetGem()); }
    int32_t HpPotions() const { return HeldAndOwed<PotionManager>(hero->GetHPPotion()); }

    // Places the pooled monster before activating it, so whatever runs on activation already finds
    // it on the ground at x 200.
    MonsterManager& Monster() {
        GameObject* o = game->monsterPool->pop();
        o->transform().SetLocalPosition({200, MonsterManager::kGroundY, -2});
        o->SetActive(true);
        return *o->GetComponent<MonsterManager>();
    }
};

// One row of the table below: the state before, the call that makes the occasion, and what must
// hold afterwards. The panel is a pointer to member, so a row names a field without needing a game
// object yet.
struct Occasion {
    const char* name;
    GameState state;
    std::function<void(GameManager&, TutorialTest&)> happen;
    GameObject* GameManager::*panel;
    const IntKey* key;
    bool shows;
    GameState after;  // the state while it shows (unchanged when refused)
};

TEST_F(TutorialTest, EachOccasionShowsItsPanelOnceSavingItsFlagOrIsRefused) {
    auto level2Knock = [](GameManager& g, TutorialTest& t) {
        g.SetMonsterLevel(2);
        t.Monster().Knockback(kAttackContact);
    };
    auto chestWithKey = [](GameManager& g, TutorialTest&) {
        CharacterManager::instance->SetKey(1);
        g.ChestWithinReach();
    };
    auto gemsForARaise = [](GameManager& g, TutorialTest&) {
        CharacterManager::instance->AddGem(1000);
        g.CheckShopTutorials();
        CharacterManager::instance->AddGem(-1000);
    };
    auto goldForAnUpgrade = [](GameManager& g, TutorialTest&) {
        g.AddGold(1'000'000);
        g.CheckShopTutorials();
        g.AddGold(-1'000'000);
    };
    const Occasion occasions[] = {
        {"start", GameState::PLAY, [](GameManager& g, TutorialTest&) { g.ActiveTutorialStartPanel(); },
         &GameManager::objTutorial, &Saved::kTutorialStart, true, GameState::PAUSE},
        {"start while paused", GameState::PAUSE, [](GameManager& g, TutorialTest&) { g.ActiveTutorialStartPanel(); },
         &GameManager::objTutorial, &Saved::kTutorialStart, true, GameState::PAUSE},
        {"potion", GameState::PLAY, [](GameManager& g, TutorialTest&) { g.ActiveTutorialTipPotion(); },
         &GameManager::objTipPotion, &Saved::kTutorialTipPotion, true, GameState::PAUSE},
        {"potion at a break", GameState::BREAKTIME, [](GameManager& g, TutorialTest&) { g.ActiveTutorialTipPotion(); },
         &GameManager::objTipPotion, &Saved::kTutorialTipPotion, false, GameState::BREAKTIME},
        {"air at level 2", GameState::PLAY, level2Knock, &GameManager::objTipAir, &Saved::kTutorialTipAir, true,
         GameState::PAUSE},
        {"air at level 1", GameState::PLAY,
         [](GameManager& g, TutorialTest& t) {
             g.SetMonsterLevel(1);
             t.Monster().Knockback(kAttackContact);
         },
         &GameManager::objTipAir, &Saved::kTutorialTipAir, false, GameState::PLAY},
        {"chest without a key", GameState::PLAY, [](GameManager& g, TutorialTest&) { g.ChestWithinReach(); },
         &GameManager::objTipChest, &Saved::kTutorialTipChest, false, GameState::PLAY},
        {"chest with a key", GameState::PLAY, chestWithKey, &GameManager::objTipChest, &Saved::kTutorialTipChest, true,
         GameState::PAUSE},
        {"decoration", GameState::PLAY, [](GameManager& g, TutorialTest&) { g.DecoWithinReach(); },
         &GameManager::objTipDeco, &Saved::kTutorialTipDeco, true, GameState::PAUSE},
        {"decoration while over", GameState::GAMEOVER, [](GameManager& g, TutorialTest&) { g.DecoWithinReach(); },
         &GameManager::objTipDeco, &Saved::kTutorialTipDeco, false, GameState::GAMEOVER},
        {"shop at game over", GameState::PLAY, [](GameManager& g, TutorialTest&) { g.GameOverSetData(); },
         &GameManager::objTipShop, &Saved::kTutorialTipShop, true, GameState::PAUSE},
        {"no shop tip where the Endless game-over panel has no shop", GameState::PLAY,
         [](GameManager& g, TutorialTest&) {
             g.isEndlessMode = true;
             g.GameOverSetData();
             g.isEndlessMode = false;
         },
         &GameManager::objTipShop, &Saved::kTutorialTipShop, false, GameState::GAMEOVER},
        {"gems for a raise", GameState::PLAY, gemsForARaise, &GameManager::objCharacterUp, &Saved::kTutorialCharacter,
         true, GameState::PAUSE},
        {"gems for a raise in the shop", GameState::SHOP, gemsForARaise, &GameManager::objCharacterUp,
         &Saved::kTutorialCharacter, false, GameState::SHOP},
        {"too few gems", GameState::PLAY, [](GameManager& g, TutorialTest&) { g.CheckShopTutorials(); },
         &GameManager::objCharacterUp, &Saved::kTutorialCharacter, false, GameState::PLAY},
        {"gold for an upgrade", GameState::PLAY, goldForAnUpgrade, &GameManager::objItemUp, &Saved::kTutorialItem, true,
         GameState::PAUSE},
        {"gold for an upgrade at a break", GameState::BREAKTIME, goldForAnUpgrade, &GameManager::objItemUp,
         &Saved::kTutorialItem, false, GameState::BREAKTIME},
        {"attributes over the shop", GameState::SHOP,
         [](GameManager& g, TutorialTest&) { g.ActiveTutorialTipAbility(); }, &GameManager::objTipAbility,
         &Saved::kTutorialTipAbility, true, GameState::PAUSE},
        {"attributes while paused", GameState::PAUSE,
         [](GameManager& g, TutorialTest&) { g.ActiveTutorialTipAbility(); }, &GameManager::objTipAbility,
         &Saved::kTutorialTipAbility, false, GameState::PAUSE},
        {"angel", GameState::PLAY, [](GameManager& g, TutorialTest&) { g.ActiveTutorialTipAngel(); },
         &GameManager::objTipAngel, &Saved::kTutorialTipAngel, true, GameState::PAUSE},
        {"angel at game over", GameState::GAMEOVER, [](GameManager& g, TutorialTest&) { g.ActiveTutorialTipAngel(); },
         &GameManager::objTipAngel, &Saved::kTutorialTipAngel, false, GameState::GAMEOVER},
    };
    for (const Occasion& o : occasions) {
        SCOPED_TRACE(o.name);
        for (const auto& key : Saved::kTutorialFlags) Saved::Set(key, 0);
        game->LoadTutorial();
        (game->*o.panel)->SetActive(false);
        game->SetState(o.state);
        Time::SetTimeScale(1);
        o.happen(*game, *this);
        EXPECT_EQ((game->*o.panel)->activeSelf(), o.shows);
        EXPECT_EQ(Saved::Get(*o.key), o.shows ? 1 : 0) << "saved the moment it shows";
        EXPECT_EQ(game->gameState, o.after);
        if (o.shows) {
            EXPECT_EQ(Time::timeScale(), 0.f);
            // A second occasion shows nothing new.
            (game->*o.panel)->SetActive(false);
            o.happen(*game, *this);
            EXPECT_FALSE((game->*o.panel)->activeSelf()) << "once per installation";
        }
    }
}

TEST_F(TutorialTest, TheDecorationAndChestTipsWaitUntilTheObjectIsWholeOnScreen) {
    CharacterManager::instance->SetKey(1);
    const struct {
        const char* name;
        GameObjectPool& pool;
        GameObject* GameManager::*tip;
    } kinds[] = {{"decoration", *game->decoPool, &GameManager::objTipDeco},
                 {"chest", *game->treasurePool, &GameManager::objTipChest}};
    for (const auto& k : kinds) {
        GameObject* o = k.pool.pop();
        // Its right half still past the edge at x 335, where the road leaves the screen.
        o->transform().SetLocalPosition({300, -155, -1});
        o->SetActive(true);
        Step();
        EXPECT_FALSE((game->*k.tip)->activeSelf()) << k.name << " is not yet all in sight";
        o->transform().SetLocalPosition({260, -155, -1});
        Step();
        EXPECT_TRUE((game->*k.tip)->activeSelf()) << k.name;
        (game->*k.tip)->SetActive(false);
        game->SetState(GameState::PLAY);
        Time::SetTimeScale(1);
        o->SetActive(false);
    }
}

TEST_F(TutorialTest, TheAirTipMarksTheKnockedMonsterAndClosesBackIntoPlay) {
    game->SetMonsterLevel(2);
    MonsterManager& monster = Monster();
    monster.Knockback(kAttackContact);
    ASSERT_TRUE(game->objTipAirMarker->activeSelf());
    EXPECT_NEAR(game->objTipAirMarker->transform().position().x, monster.transform().position().x, 1e-3);
    // The marker must share the monster's x almost exactly, while its height may differ by up to 2
    // units.
    EXPECT_NEAR(game->objTipAirMarker->transform().position().y, monster.transform().position().y, 2);
    // One close call takes down the tip and its marker together and sets time running again.
    game->DeactiveTutorialTipAir();
    EXPECT_FALSE(game->objTipAirMarker->activeSelf());
    EXPECT_FALSE(game->objTipAir->activeSelf());
    EXPECT_EQ(game->gameState, GameState::PLAY);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(TutorialTest, APanelOverTheShopClosesBackIntoItWithTimeAsTheShopHadIt) {
    // Opened during play, the shop stands time still; from the game-over panel, time runs.
    for (const GameState from : {GameState::PLAY, GameState::GAMEOVER}) {
        game->tutorialTipAbility = 0;
        game->SetState(from);
        Time::SetTimeScale(1);
        game->OpenShop();
        ASSERT_TRUE(game->objTipAbility->activeSelf()) << "the first shop explains the attributes";
        EXPECT_EQ(game->GetState(), GameState::PAUSE);
        game->DeactiveTutorialTipAbility();
        EXPECT_EQ(game->GetState(), GameState::SHOP);
        EXPECT_EQ(Time::timeScale(), from == GameState::PLAY ? 0.f : 1.f);
        game->CloseShop();
        EXPECT_EQ(game->GetState(), from);
    }
}

TEST_F(TutorialTest, StackedPanelsHoldTheRunUntilTheLastOneClosesInWhateverOrder) {
    game->SetMonsterLevel(7);
    game->CheckTutorialViral();
    ASSERT_TRUE(game->objViral1->activeSelf() && game->objViral2->activeSelf());
    game->DeactiveTutorialViral1();
    EXPECT_EQ(game->GetState(), GameState::PAUSE) << "one still shows";
    EXPECT_EQ(Time::timeScale(), 0.f);
    game->DeactiveTutorialViral2();
    EXPECT_EQ(game->GetState(), GameState::PLAY);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(TutorialTest, TheTooltipTipNeitherStopsNorChangesTheStateAndAnyTapHidesIt) {
    game->ActiveTutorialTipTooltip();
    ASSERT_TRUE(game->objTipTooltip->activeSelf());
    EXPECT_EQ(Saved::Get(Saved::kTutorialTipTooltip), 1);
    EXPECT_EQ(game->GetState(), GameState::PLAY);
    EXPECT_EQ(Time::timeScale(), 1.f);
    game->objTipTooltip->SetActive(false);
    game->ActiveTutorialTipTooltip();
    EXPECT_FALSE(game->objTipTooltip->activeSelf()) << "once per installation";
}

// With the shop hint not yet seen, a game over first stops at the tip in PAUSE. Closing it must go
// on to GAMEOVER, since a return to PLAY would let a finished run continue.
TEST_F(TutorialTest, TheShopTipClosesIntoTheGameOverPanel) {
    game->GameOverSetData();
    ASSERT_TRUE(game->objTipShop->activeSelf());
    game->DeactiveTutorialShop();
    EXPECT_EQ(game->gameState, GameState::GAMEOVER);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

TEST_F(TutorialTest, LevelPanelsStackInOneFrameAndPayTheirGemsOnce) {
    const int32_t gems = Gems();
    // Level 7 is enough for the first two panels but not for the third, which comes at 10, so a
    // single check has to open two at once.
    game->SetMonsterLevel(7);
    game->CheckTutorialViral();
    EXPECT_TRUE(game->objViral1->activeSelf());
    EXPECT_TRUE(game->objViral2->activeSelf());
    EXPECT_FALSE(game->objViral3->activeSelf());
    game->DeactiveTutorialViral1();
    game->DeactiveTutorialViral2();
    // The first panel pays 1 gem and the second 3. Gems() is used because they may still be flying
    // when this line runs.
    EXPECT_EQ(Gems(), gems + 1 + 3);
    game->CheckTutorialViral();
    EXPECT_FALSE(game->objViral1->activeSelf()) << "paid once";
    game->SetMonsterLevel(10);
    game->CheckTutorialViral();
    EXPECT_TRUE(game->objViral3->activeSelf());
    EXPECT_EQ(Saved::Get(Saved::kTutorialViral3), 1);
    game->DeactiveTutorialViral3();
    // The third panel adds 3 more: 1 + 3 + 3 = 7.
    EXPECT_EQ(Gems(), gems + 7);
    // A level panel waits while the run is paused, over, at a break or in the shop (opened during play, where a
    // panel would block the shop's buttons), and shows once play is back.
    game->tutorialViral1 = 0;
    // The field cleared above makes the first panel due again. A refused check must not use it up,
    // since the last check of this test still expects the panel.
    for (const GameState idle : {GameState::BREAKTIME, GameState::SHOP}) {
        game->SetState(idle);
        game->CheckTutorialViral();
        EXPECT_FALSE(game->objViral1->activeSelf());
    }
    // The loop left the state at SHOP by hand. Opening and closing the shop properly brings back
    // PLAY, which the next check depends on.
    game->OpenShop();
    game->CloseShop();
    ASSERT_EQ(game->GetState(), GameState::PLAY);
    game->CheckTutorialViral();
    EXPECT_TRUE(game->objViral1->activeSelf());
}

TEST_F(TutorialTest, ThePotionOfferSellsOneHealthPotionForTwoGems) {
    hero->AddGem(3);
    hero->SetHPPotion(0);
    // A hurt hero, 40 of 100, rules out full health as a reason for the potion button to do
    // nothing.
    hero->hpMax = 100;
    hero->curHp = 40;
    const int32_t potions = hero->GetHPPotion();
    hero->ClickHPPotion();  // the potion button with none left makes the offer
    EXPECT_TRUE(game->objBuyPotion->activeSelf());
    EXPECT_EQ(game->gameState, GameState::PAUSE);
    EXPECT_EQ(Time::timeScale(), 0.f);
    game->AcceptBuyPotion();
    // The potion is counted with those in flight, while the price is gone from the hero's gems at
    // once: 3 - 2 = 1.
    EXPECT_EQ(HpPotions(), potions + 1);
    EXPECT_EQ(hero->GetGem(), 1);
    // The offer is reopened directly, because the bought potion may be in hand by now and the
    // button need not make the offer then.
    game->ActiveBuyPotion();
    game->AcceptBuyPotion();  // one gem left: nothing bought, the panel closes anyway
    EXPECT_EQ(HpPotions(), potions + 1);
    EXPECT_FALSE(game->objBuyPotion->activeSelf());
    EXPECT_EQ(game->gameState, GameState::PLAY);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

}  // namespace
}  // namespace wk::test
