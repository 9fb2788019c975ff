// The hero's actions: potions refused by state, the danger heal, healing bounds, mana spending and recovery,
// the free strike with nothing in range, potion purchases and the protection bubble.
#include "combat/combat_fixture.h"

namespace wk::test {
namespace {

// Each test gets its own scene from BuildCombat, with an empty road unless it places a monster
// itself.
class HeroActionsTest : public CombatTest {
protected:
    void SetUp() override { BuildCombat(); }
};

TEST_F(HeroActionsTest, PotionsAreRefusedByStateAndWorkOtherwise) {
    // A potion gives half the maximum, so 40 becomes 90 and 80 stops at 100. The rows also fix the
    // order of the checks: state, death and full HP refuse before the pacifist run is ended, while
    // an empty stock is noticed only after that. A null message means nothing may be shown.
    const struct {
        const char* name;
        GameState state;
        bool dead;
        int32_t hp;  // of 100
        int32_t potions;
        int32_t hpAfter, potionsAfter;
        bool pacifistAfter;
        const char* message;
    } cases[] = {
        {"in play", GameState::PLAY, false, 40, 2, 90, 1, false, nullptr},
        {"at game over the hero may still drink", GameState::GAMEOVER, false, 40, 2, 90, 1, false, nullptr},
        {"in the shop", GameState::SHOP, false, 40, 2, 40, 2, true, nullptr},
        {"paused", GameState::PAUSE, false, 40, 2, 40, 2, true, nullptr},
        {"at break time", GameState::BREAKTIME, false, 40, 2, 40, 2, true, nullptr},
        {"dead", GameState::PLAY, true, 0, 2, 0, 2, true, nullptr},
        {"full HP", GameState::PLAY, false, 100, 2, 100, 2, true, "FullHP"},
        {"no potion left still ends the pacifist run", GameState::PLAY, false, 40, 0, 40, 0, false, nullptr},
        {"a heal stops at the maximum", GameState::PLAY, false, 80, 1, 100, 0, false, nullptr},
    };
    for (const auto& c : cases) {
        hero->hpMax = 100;
        hero->curHp = c.hp;
        hero->hpPotionCount = c.potions;
        hero->bPacifist = true;
        // States are written straight into the fields, so none of the effects of really dying or
        // pausing get in the way.
        hero->charState = c.dead ? CharState::DEAD : CharState::READY;
        game->gameState = c.state;
        hero->ClickHPPotion();
        EXPECT_EQ(hero->curHp, c.hpAfter) << c.name;
        EXPECT_EQ(hero->hpPotionCount, c.potionsAfter) << c.name;
        EXPECT_EQ(hero->bPacifist, c.pacifistAfter) << c.name;
        EXPECT_EQ(ShownMessages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.name;
        // Lets the message go back to its pool, so the next case sees only its own.
        Wait(1.1f);
    }
}

TEST_F(HeroActionsTest, APotionAtATenthOfTheHpOrLessScoresADangerHeal) {
    // The score looks at the HP before the drink: 10 of 100 is exactly a tenth and counts, 11 does
    // not.
    for (auto [hp, score] : {std::pair{10, 1000}, {11, 0}, {1, 1000}}) {
        game->gameState = GameState::PLAY;
        hero->hpMax = 100;
        hero->curHp = hp;
        hero->hpPotionCount = 1;
        game->score = 0;
        hero->ClickHPPotion();
        EXPECT_EQ(game->score, score) << hp;
        EXPECT_EQ(hero->curHp, hp + 50);
        EXPECT_EQ(Saved::Get(Saved::kCurHp, 0), hp + 50);
    }
}

TEST_F(HeroActionsTest, TheManaPotionRestoresHalfAndIsRefusedWhenFull) {
    hero->mpMax = 100;
    hero->curMp = 100;
    hero->manaPotionCount = 1;
    hero->ClickManaPotion();
    EXPECT_EQ(hero->manaPotionCount, 1);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"FullMP"});
    hero->curMp = 20;
    hero->ClickManaPotion();
    EXPECT_EQ(hero->curMp, 70);
    EXPECT_EQ(hero->manaPotionCount, 0);
}

TEST_F(HeroActionsTest, ThreeStrikesLeaveTenManaAndRecoveryComesOnlyWhileWalking) {
    hero->mpMax = 100;
    hero->curMp = 100;
    // A strike costs 30: 100, 70, 40, 10. The fourth is refused as a whole, and the mana never
    // goes below zero.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(hero->UsedMana());
    EXPECT_EQ(hero->curMp, 10);
    EXPECT_FALSE(hero->SkillButtonEnabled());
    EXPECT_FALSE(hero->objCoolTime->GetComponent<Button>()->interactable());
    EXPECT_FALSE(hero->UsedMana()) << "not enough mana: nothing is spent";
    EXPECT_EQ(hero->curMp, 10);
    EXPECT_TRUE(hero->isManaCharge);

    // Recovery is already switched on here, yet it gives nothing until the hero walks.
    hero->charState = CharState::READY;
    Wait(1.f);
    EXPECT_EQ(hero->curMp, 10) << "standing, the hero keeps the mana he has and gains none";
    hero->charState = CharState::MOVE;
    while (hero->curMp < 29) Step();
    EXPECT_FALSE(hero->SkillButtonEnabled());
    while (hero->curMp < 30) Step();
    EXPECT_TRUE(hero->SkillButtonEnabled()) << "enabled again at 30";
    // One second adds ten points to the 30. The margin of 1 allows for where the frames fall
    // between two points.
    Wait(1.f);
    EXPECT_NEAR(hero->curMp, 40, 1) << "a point every 0.1 s";
    Time::SetTimeScale(0);
    const int32_t paused = hero->curMp;
    // Step and not Wait: Wait runs until game time has moved on, which never happens at time scale
    // 0.
    Step(30);
    EXPECT_EQ(hero->curMp, paused) << "paused, nothing comes back";
    Time::SetTimeScale(1);
    // The missing 60 points need about 6 s, so 7 s reach the maximum and show that the mana stops
    // there.
    Wait(7.f);
    EXPECT_EQ(hero->curMp, 100);
    EXPECT_FALSE(hero->isManaCharge) << "the step ends at full mana";
}

TEST_F(HeroActionsTest, StrikesWithNothingInRangeCostNothing) {
    hero->curMp = hero->mpMax;
    hero->SkillAttack(CharacterManager::kPaidSkill);
    EXPECT_EQ(hero->curMp, hero->mpMax);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"NoEnemy"});
    // Clears the "NoEnemy" message first; otherwise the empty check below would find it.
    Wait(1.1f);
    hero->SkillAttack(CharacterManager::kFreeSkill);
    EXPECT_TRUE(ShownMessages().empty()) << "a free strike with no target says nothing";
    // With a target on the road the strike gets past the range check, so only the 20 mana, less
    // than the 30 needed, can stop it.
    Monster(100);
    hero->curMp = 20;
    hero->SkillAttack(CharacterManager::kPaidSkill);
    EXPECT_EQ(hero->curMp, 20) << "too little mana: silently nothing";
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(HeroActionsTest, PotionsCostGemsByHowManyAreHeld) {
    // The price is three gems for each potion of that kind already held, taken before the
    // purchase: two held cost 6, three cost 9, none cost nothing. A refused purchase leaves both
    // gems and potions alone.
    hero->gemCount = 10;
    hero->hpPotionCount = 2;
    hero->manaPotionCount = 0;
    hero->BuyHPPotion();  // 3 × 2
    EXPECT_EQ(hero->gemCount, 4);
    EXPECT_EQ(hero->hpPotionCount, 3);
    EXPECT_EQ(Saved::Get(Saved::kHpPotion, 0), 3);
    hero->BuyHPPotion();  // 9 > 4
    EXPECT_EQ(hero->gemCount, 4);
    EXPECT_EQ(hero->hpPotionCount, 3);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"NoGem"});
    hero->BuyManaPotion();  // none held: free
    EXPECT_EQ(hero->manaPotionCount, 1);
    EXPECT_EQ(hero->gemCount, 4);
}

TEST_F(HeroActionsTest, GemsCreditedAtGameOverAreStillSaved) {
    game->gameState = GameState::GAMEOVER;
    hero->gemCount = 5;
    hero->AddGem(3);
    EXPECT_EQ(Saved::Get(Saved::kGem, 0), 8);
    hero->keyCount = 1;
    // The stored count starts at a known 1, so an unwanted save of 2 would show. The count in
    // memory still rises.
    Saved::Set(Saved::kKey, 1);
    hero->AddKey(1);
    EXPECT_EQ(hero->keyCount, 2);
    EXPECT_EQ(Saved::Get(Saved::kKey, 0), 1) << "keys keep the game-over rule";
}

TEST_F(HeroActionsTest, ProtectionLastsFiveSecondsFromItsLatestActivation) {
    hero->ActiveProtect();
    EXPECT_TRUE(hero->objShieldEffect->activeSelf());
    Wait(3.f);
    hero->ActiveProtect();
    // This is 7.5 s after the first activation but 4.5 s after the second, so only a restarted
    // timer keeps the bubble up.
    Wait(4.5f);
    EXPECT_TRUE(hero->objShieldEffect->activeSelf()) << "the second activation restarted the 5 s";
    const int32_t hp = hero->curHp;
    hero->Hitted(50);
    EXPECT_EQ(hero->curHp, hp) << "no damage behind the bubble";
    // Brings the second activation to 5.1 s, just past its end.
    Wait(0.6f);
    EXPECT_FALSE(hero->objShieldEffect->activeSelf());
}

TEST_F(HeroActionsTest, TheWalkingSorceressThrowsAFireballEveryHalfSecondThatLeavesPastTheScreen) {
    game->selectedChar = CharacterManager::kSorceress;
    // Looks through the pool's children again on each call; spent fireballs stay there inactive,
    // so the active flag tells which are in flight.
    auto flying = [&] {
        std::vector<GameObject*> found;
        for (int i = 0; i < game->objectPool->childCount(); ++i)
            if (GameObject& o = game->objectPool->GetChild(i).gameObject();
                o.name == "Fireball(Clone)" && o.activeSelf())
                found.push_back(&o);
        return found;
    };
    Wait(1.f);
    EXPECT_TRUE(flying().empty()) << "standing, she throws nothing";
    hero->charState = CharState::MOVE;
    // Throws come at 0 s and 0.5 s; stopping at 0.8 s stays clear of the third at 1 s.
    Wait(0.8f);  // one as she sets off, one half a second later
    const std::vector<GameObject*> thrown = flying();
    ASSERT_EQ(thrown.size(), 2u);
    EXPECT_GT(thrown.front()->transform().localPosition().x, -130.f) << "flying up the road";
    EXPECT_EQ(thrown.front()->transform().localPosition().y, -150.f);
    // Standing still stops new throws, which would otherwise take fireballs from the pool and
    // upset the count below.
    hero->charState = CharState::READY;
    const size_t free = game->fireballPool->size();
    // Placed just before the point where they leave, so a few frames are enough. The extra frames
    // would also reveal a fireball returned twice, as the pool would then grow by more than two.
    for (GameObject* f : thrown) f->transform().SetLocalPosition({699.99f, -150, -2});
    Step(3);
    EXPECT_TRUE(flying().empty());
    EXPECT_EQ(game->fireballPool->size(), free + 2) << "each back once";
}

}  // namespace
}  // namespace wk::test
