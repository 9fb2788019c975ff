// What each kind of blow does to a monster, knockback and landing, contact with the hero, and dying once.
#include "combat/combat_fixture.h"
#include "platform/core/time.h"

namespace wk::test {
namespace {

class MonsterTest : public CombatTest {
protected:
    void SetUp() override { BuildCombat(); }
};

// One row of the damage table: the blow, the hero's and the monster's figures, and the range the
// result must fall in.
struct DamageCase {
    const char* name;
    int type;
    bool inAir;
    int32_t attack, skill, pDef, mDef, hpMax;
    int32_t critical;   // the hero's critical rate: 0 never, 100 always
    // A range, because most blows add a random 1 to 5; where both ends are equal the blow has no
    // random part.
    int32_t low, high;  // the damage taken lies in low…high
    bool shownCritical;
};

TEST_F(MonsterTest, DamageOfEveryAttackTypeAgainstAttackAndDefence) {
    // A negative difference counts as 0 before the random part is added, so 10 against 30 still
    // deals 1 to 5. Fractions are dropped: a critical contact gives 31 * 1.5 = 46 up to 35 * 1.5 =
    // 52. An air tap deals 30 / 3 = 10 plus 1 to 5. For the fireball the quarter is taken before
    // the defence: 100 / 4 - 20 = 5, plus 1 to 5, gives 6 to 10. Skills in the air add nothing
    // random, so they can deal exactly 0.
    const DamageCase cases[] = {
        {"contact: attack minus defence plus 1-5", kAttackContact, false, 50, 0, 20, 0, 100000, 0, 31, 35, false},
        {"contact through a defence above the attack", kAttackContact, false, 10, 0, 30, 0, 100000, 0, 1, 5, false},
        {"contact critical: times 1.5", kAttackContact, false, 50, 0, 20, 0, 100000, 100, 46, 52, true},
        {"air tap: a third of the difference", kAttackAir, true, 50, 0, 20, 0, 100000, 0, 11, 15, false},
        {"air tap through a higher defence", kAttackAir, true, 10, 0, 30, 0, 100000, 0, 1, 5, false},
        {"air tap critical", kAttackAir, true, 50, 0, 20, 0, 100000, 100, 16, 22, true},
        {"paid skill on the ground", kAttackSkill, false, 0, 60, 0, 20, 100000, 0, 41, 45, false},
        {"paid skill in the air: 1.5 times, never critical", kAttackSkill, true, 0, 60, 0, 20, 100000, 100, 60, 60,
         false},
        {"paid skill in the air against more defence: exactly 0", kAttackSkill, true, 0, 20, 0, 30, 100000, 100, 0, 0,
         false},
        {"free skill on the ground", kAttackFreeSkill, false, 0, 60, 0, 20, 100000, 0, 41, 45, false},
        {"free skill in the air: twice, never critical", kAttackFreeSkill, true, 0, 60, 0, 20, 100000, 100, 80, 80,
         false},
        {"explosion: a third of the maximum, whatever the defence", kAttackExplosion, false, 0, 0, 999, 999, 10, 100, 3,
         3, false},
        {"fireball: a quarter of the skill minus defence", kAttackFireball, false, 0, 100, 0, 20, 100000, 0, 6, 10,
         false},
        {"fireball through a higher defence", kAttackFireball, false, 0, 40, 0, 20, 100000, 0, 1, 5, false},
    };
    for (const DamageCase& c : cases) {
        // Repeated because of the random part: a single draw could land inside the range by
        // chance.
        for (int round = 0; round < 8; ++round) {
            HeroBlows(c.attack, c.skill, c.critical);
            MonsterManager& m = Monster(100.f + 10.f * round, MonsterManager::kGroundY, c.hpMax, c.pDef, c.mDef);
            // The state alone selects the air formula; the monster still stands at ground height.
            if (c.inAir) m.monState = MonState::AIR;
            m.Hitted(c.type);
            const int32_t taken = c.hpMax - m.hp;
            EXPECT_GE(taken, c.low) << c.name;
            EXPECT_LE(taken, c.high) << c.name;
            const std::vector<std::string> shown = ShownDamage();
            // Must stop the test here, since back() on an empty list is undefined.
            ASSERT_FALSE(shown.empty()) << c.name;
            // rfind with position 0 looks only at the start of the text, so this asks whether the
            // newest number begins with the critical line.
            EXPECT_EQ(shown.back().rfind("CRITICAL\n", 0) == 0, c.shownCritical) << c.name << ": " << shown.back();
            // Air strikes and criticals hold the game a few frames; every other blow lets it run on.
            EXPECT_EQ(Time::heldFrames() > 0, c.type == kAttackAir || c.shownCritical) << c.name;
            m.DeactiveMonster();
            // Lets this round's damage number fade, so the next round reads its own.
            Step(40);
        }
    }
}

TEST_F(MonsterTest, ThreeExplosionsLeaveAFullMonsterOfTenWithOneHp) {
    MonsterManager& m = Monster(100, MonsterManager::kGroundY, 10, 50, 50);
    // Each blast takes 10 / 3 = 3 in whole numbers, 9 in all, and the defence of 50 does not
    // reduce it.
    for (int i = 0; i < 3; ++i) m.Hitted(kAttackExplosion);
    EXPECT_EQ(m.hp, 1);
    EXPECT_NE(m.monState, MonState::DEAD);
}

TEST_F(MonsterTest, KnockedFromTheGroundItLiftsOffAndLandsAtTheHeightOfItsSize) {
    // Each size has its own ground height. The dragon row passes the same kind as the ordinary one
    // and differs only in scale and starting height.
    struct Case {
        const char* name;
        int kind;
        Vector3 scale;
        float ground;
    } cases[] = {{"ordinary", MonsterManager::kNormal, GameManager::ObjectSize, MonsterManager::kGroundY},
                 {"elite", MonsterManager::kElite, GameManager::OneHalfSize, MonsterManager::kEliteGroundY},
                 {"dragon", MonsterManager::kNormal, GameManager::DoubleSize, MonsterManager::kDragonGroundY}};
    for (const Case& c : cases) {
        MonsterManager& m = Monster(100, c.ground, 1000, 0, 0, c.kind);
        m.transform().SetLocalScale(c.scale);
        m.Knockback(kAttackContact);
        EXPECT_EQ(m.monState, MonState::AIR) << c.name;
        // The monster is raised one unit at once, before any frame has run.
        EXPECT_FLOAT_EQ(m.transform().localPosition().y, c.ground + 1) << c.name;
        EXPECT_TRUE(m.gameObject().GetComponent<Rigidbody>()->useGravity) << c.name;
        bool rose = false;
        // The limit of 300 frames makes a monster that never lands fail the READY check below
        // instead of hanging the test.
        for (int i = 0; i < 300 && m.monState == MonState::AIR; ++i) {
            Step();
            // Measured from one unit above the ground, so the initial lift alone does not count as
            // rising.
            rose = rose || m.transform().localPosition().y > c.ground + 1;
        }
        EXPECT_TRUE(rose) << c.name;
        EXPECT_EQ(m.monState, MonState::READY) << c.name;
        // Landing puts the monster exactly on its ground height, not wherever the last frame of
        // the fall left it.
        EXPECT_FLOAT_EQ(m.transform().localPosition().y, c.ground) << c.name;
        EXPECT_FALSE(m.gameObject().GetComponent<Rigidbody>()->useGravity) << c.name;
        // Landing also leaves the mass at 1; an air tap raises it to 2, as the tap test below
        // shows.
        EXPECT_EQ(m.gameObject().GetComponent<Rigidbody>()->mass, 1.f) << c.name;
        m.DeactiveMonster();
        Step();
    }
}

TEST_F(MonsterTest, ATapStrikesOnlyAMonsterInTheAirAndOnlyWhileTheClockRuns) {
    HeroBlows(50, 0, 0);
    MonsterManager& m = Monster(100);
    m.OnPress(true);
    EXPECT_EQ(m.hp, m.hpMax) << "a grounded monster only shows its bar";
    EXPECT_TRUE(m.objMiniHpBar->activeSelf());
    // From here on the monster counts as airborne, so the paused clock and then the release are
    // the only reasons a press does nothing.
    m.monState = MonState::AIR;
    Time::SetTimeScale(0);
    m.OnPress(true);
    EXPECT_EQ(m.hp, m.hpMax) << "paused";
    // The time scale is shared by the whole game, so it has to be put back before the next press
    // can strike.
    Time::SetTimeScale(1);
    m.OnPress(false);
    EXPECT_EQ(m.hp, m.hpMax) << "a release";
    // Set so that the check below can show the strike clearing it.
    hero->bPacifist = true;
    m.OnPress(true);
    EXPECT_LT(m.hp, m.hpMax);
    EXPECT_FALSE(hero->bPacifist);
    EXPECT_EQ(m.monState, MonState::AIR);
    EXPECT_EQ(m.gameObject().GetComponent<Rigidbody>()->mass, 2.f);
}

TEST_F(MonsterTest, WalkingIntoTheHeroExchangesBlowsAndPushesTheMonsterBack) {
    HeroBlows(30, 0, 0);
    game->SetScroll(true);
    MonsterManager& m = Monster(-40);
    m.atk = 20;
    const int32_t heroHp = hero->curHp;
    // Moves the monster left by hand, 5 units a frame for at most 30 frames, and stops as soon as
    // the hero's blow lands.
    for (int i = 0; i < 30 && m.hp == m.hpMax; ++i) {
        m.transform().Translate({-5, 0, 0}, Space::World);
        Step();
    }
    Step(3);
    EXPECT_LT(m.hp, m.hpMax) << "the monster took the hero's blow";
    EXPECT_LT(hero->curHp, heroHp) << "the hero took the monster's";
    // Positive x points right, away from the hero the monster walked left into.
    EXPECT_GT(m.gameObject().GetComponent<Rigidbody>()->velocity().x, 0.f) << "pushed away from the hero";
}

TEST_F(MonsterTest, HitsOnADeadMonsterOrWhileTheHeroIsDeadChangeNothing) {
    HeroBlows(50, 50, 0);
    MonsterManager& dead = Monster(100);
    // Only the state is set and the hp stays full, so it must be the state that turns the blows
    // away.
    dead.monState = MonState::DEAD;
    for (int type : {kAttackContact, kAttackSkill, kAttackAir, kAttackExplosion, kAttackFreeSkill, kAttackFireball})
        dead.Hitted(type);
    EXPECT_EQ(dead.hp, dead.hpMax);
    dead.Knockback(kAttackContact);
    EXPECT_EQ(dead.monState, MonState::DEAD) << "a dead monster is not thrown into the air";

    MonsterManager& alive = Monster(200);
    // The other half of the rule: this monster is alive and at full hp, and only the hero's state
    // stops the blow.
    hero->charState = CharState::DEAD;
    alive.Hitted(kAttackContact);
    EXPECT_EQ(alive.hp, alive.hpMax);
}

TEST_F(MonsterTest, AMonsterKilledByTheRecluseStrikeInsideItsOwnTapDiesOnce) {
    // The tap's own damage would not kill; the free strike it sets off does.
    HeroBlows(30, 500, 0);
    // A chance of 100 makes the free strike certain on the first tap.
    game->artifactAbility.chanceAirSkill = 100;
    // The 600 hp lies between the two blows. The tap deals 30 / 3 plus 1 to 5, at most 15, and the
    // free strike deals 500 * 2 = 1000 to a monster in the air. On the ground it would deal no
    // more than 505 and not kill.
    MonsterManager& m = Monster(100, -100, 600, 0, 0);
    m.monState = MonState::AIR;
    const int32_t kills = game->resultData.killTotal;
    const size_t free = game->monsterPool->size();
    // The free strike kills while this tap is still being handled, so control returns to the tap
    // with the monster already dead. The checks below show that the kill, the coins and the chain
    // are counted once.
    m.OnPress(true);
    EXPECT_EQ(m.monState, MonState::DEAD);
    EXPECT_EQ(game->resultData.killTotal, kills + 1);
    EXPECT_EQ(GoldOnItsWay(), 7) << "one drop of coins";
    EXPECT_EQ(game->killCount, 1);
    Step(3);
    // The size was read after this monster left the pool, so one return adds 1 and a second return
    // would add 2.
    EXPECT_EQ(game->monsterPool->size(), free + 1) << "back in its pool once";
}

TEST_F(MonsterTest, DeathDropsItsGoldCountsTheKillAndReturnsToThePoolNextFrame) {
    HeroBlows(1000, 0, 0);
    MonsterManager& m = Monster(100, MonsterManager::kGroundY, 50);
    const size_t free = game->monsterPool->size();
    m.Hitted(kAttackContact);
    EXPECT_EQ(m.monState, MonState::DEAD);
    EXPECT_EQ(GoldOnItsWay(), 7);
    EXPECT_EQ(game->resultData.killTotal, 1);
    // The total is saved at the moment of the kill, without waiting for the run to end.
    EXPECT_EQ(Saved::Get(Saved::kKillTotal, 0), 1);
    // The body stays active in the frame of the blow and goes back to the pool only once frames
    // run.
    EXPECT_TRUE(m.gameObject().activeSelf());
    Step(2);
    EXPECT_FALSE(m.gameObject().activeSelf());
    // The state is reset on the way back, so whoever takes this monster out next gets a living
    // one.
    EXPECT_EQ(m.monState, MonState::READY);
    EXPECT_EQ(game->monsterPool->size(), free + 1);
}

TEST_F(MonsterTest, TheDestroyersDelayedStrikesOutliveTheMonsterThatSetThemOff) {
    HeroBlows(0, 1000, 0);
    game->artifactAbility.chanceAddSkill = 100;
    game->artifactAbility.numAddSkill = 2;
    MonsterManager& first = Monster(100, MonsterManager::kGroundY, 10);
    // Dealing over 1000 to a monster of 10 hp, the blow kills it and sets off two more strikes
    // that land later.
    first.Hitted(kAttackSkill);
    EXPECT_EQ(first.monState, MonState::DEAD);
    Step(3);
    EXPECT_FALSE(first.gameObject().activeSelf());
    // Placed after the first monster is gone, so damage on it can come only from the delayed
    // strikes. Its hp is high enough to take both.
    MonsterManager& next = Monster(150, MonsterManager::kGroundY, 100000);
    Wait(1.3f);
    EXPECT_EQ(next.hpMax - next.hp >= 2 * 996, true) << "two free strikes landed after the first monster was pooled";
}

TEST_F(MonsterTest, TheBossEndsOnlyAStoryRun) {
    for (bool endless : {false, true}) {
        game->isEndlessMode = endless;
        // The story round comes first and sets this flag, so it is cleared to keep the endless
        // round's result its own.
        game->isEndingStarted = false;
        HeroBlows(100000, 0, 0);
        MonsterManager& boss =
            Monster(100, MonsterManager::kDragonGroundY, 10, 0, 0, MonsterManager::kNormal, "Red Dragon");
        // The story ending leaves the hero READY, so each round starts him moving again; only then
        // does MOVE at the end of the endless round mean he was left alone.
        hero->charState = CharState::MOVE;
        boss.Hitted(kAttackContact);
        EXPECT_EQ(boss.monState, MonState::DEAD);
        EXPECT_EQ(game->isEndingStarted, !endless) << (endless ? "Endless" : "Story");
        EXPECT_EQ(hero->charState, endless ? CharState::MOVE : CharState::READY);
        Step(2);
    }
}

}  // namespace
}  // namespace wk::test
