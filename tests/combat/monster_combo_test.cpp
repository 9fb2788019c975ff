// Kill and air-hit combos with their labels and scores, damage numbers, and the targets of skill strikes and
// explosions.
#include "combat/combat_fixture.h"

namespace wk::test {
namespace {

class ComboTest : public CombatTest {
protected:
    void SetUp() override { BuildCombat(); }
    // Returns only the score the action adds, so earlier points in the same test do not matter.
    // The action may also run frames, which lets a test catch points that are paid out later, as
    // with air strikes.
    int32_t ScoreOf(const std::function<void()>& action) {
        const int32_t before = game->score;
        action();
        return game->score - before;
    }
};

TEST_F(ComboTest, AKillScoresByItsFinalBlowAndTheMonsterKind) {
    // The factors multiply. Against an ordinary Slime a contact kill gives 500, an air strike five
    // times that and a free skill ten times. An elite multiplies the result by 10, so its air kill
    // gives 2500 * 10 = 25000. The Red Dragon multiplies it by 20, so a free skill gives 5000 * 20
    // = 100000.
    const struct {
        const char* name;
        int type;
        int kind;
        const char* monster;
        int32_t score;
    } cases[] = {
        {"contact", kAttackContact, MonsterManager::kNormal, "Slime", 500},
        {"paid skill", kAttackSkill, MonsterManager::kNormal, "Slime", 500},
        {"air strike", kAttackAir, MonsterManager::kNormal, "Slime", 2500},
        {"explosion", kAttackExplosion, MonsterManager::kNormal, "Slime", 500},
        {"free skill", kAttackFreeSkill, MonsterManager::kNormal, "Slime", 5000},
        {"fireball", kAttackFireball, MonsterManager::kNormal, "Slime", 500},
        {"elite by contact", kAttackContact, MonsterManager::kElite, "Slime", 5000},
        {"elite by air strike", kAttackAir, MonsterManager::kElite, "Slime", 25000},
        {"boss by contact", kAttackContact, MonsterManager::kNormal, "Red Dragon", 10000},
        {"boss by free skill", kAttackFreeSkill, MonsterManager::kNormal, "Red Dragon", 100000},
    };
    for (const auto& c : cases) {
        MonsterManager& m = Monster(100, MonsterManager::kGroundY, 100, 0, 0, c.kind, c.monster);
        // Without this pause the second row would join the first row's chain, score 2 * 500 and
        // show the label.
        Wait(1.1f);  // each kill starts a chain of its own
        EXPECT_EQ(ScoreOf([&] { m.DisplayKillCombo(c.type); }), c.score) << c.name;
        EXPECT_FALSE(game->killLabel->activeSelf()) << c.name << ": a chain of one shows no label";
        m.DeactiveMonster();
    }
}

TEST_F(ComboTest, KillsWithinASecondChainTheLabelAndTheScore) {
    // One elite stands in for every kill, because the calls go straight to DisplayKillCombo and
    // its hp is never touched.
    MonsterManager& m = Monster(100, MonsterManager::kGroundY, 100, 0, 0, MonsterManager::kElite);
    EXPECT_EQ(ScoreOf([&] { m.DisplayKillCombo(kAttackContact); }), 5000);
    Wait(0.9f);
    // The chain length multiplies only the kill that extends it; the 5000 already paid for the
    // first kill is not raised.
    EXPECT_EQ(ScoreOf([&] { m.DisplayKillCombo(kAttackContact); }), 2 * 5000);
    EXPECT_TRUE(game->killLabel->activeSelf());
    EXPECT_EQ(View::GetText(game->killLabel), "2KILL");
    Wait(0.9f);
    // This comes 1.8 s after the first kill but 0.9 s after the second, so the window is measured
    // from the latest kill. The score is 3 * 2500 * 10 = 75000.
    EXPECT_EQ(ScoreOf([&] { m.DisplayKillCombo(kAttackAir); }), 3 * 2500 * 10) << "an elite by air, third in the chain";
    EXPECT_EQ(View::GetText(game->killLabel), "3KILL");
    EXPECT_EQ(game->GetMaxKill(), 3);
    EXPECT_EQ(Saved::Get(Saved::kMaxKill, 0), 3);
    Wait(0.9f);
    EXPECT_TRUE(game->killLabel->activeSelf()) << "the latest kill keeps it up a second";
    // Now 1.1 s have passed since the third kill, which hides the label and ends the chain.
    Wait(0.2f);
    EXPECT_FALSE(game->killLabel->activeSelf());
    EXPECT_EQ(ScoreOf([&] { m.DisplayKillCombo(kAttackContact); }), 5000) << "a second or more later starts over";
    EXPECT_FALSE(game->killLabel->activeSelf());
    // The best chain is a maximum: the new chain of one does not lower it.
    EXPECT_EQ(game->GetMaxKill(), 3);
}

TEST_F(ComboTest, AirStrikesScoreTheirChainOnceASecondAfterTheLast) {
    // A critical rate of 0 keeps criticals out, and the fixture's large default hp keeps the
    // monster alive through all the strikes.
    HeroBlows(30, 0, 0);
    MonsterManager& m = Monster(100, -100);
    for (int strike = 1; strike <= 3; ++strike) {
        // Set again for each strike, since the monster may have landed during the wait and OnPress
        // strikes only one in the air.
        m.monState = MonState::AIR;
        const int32_t score = ScoreOf([&] { m.OnPress(true); });
        EXPECT_EQ(score, 0) << "nothing is scored while the chain runs";
        EXPECT_EQ(View::GetText(game->hitLabel), fmt::format("{}HIT", strike));
        EXPECT_TRUE(game->hitLabel->activeSelf());
        Wait(0.5f);
    }
    // With the loop's last 0.5 s this makes 0.95 s since the third strike, just inside the window.
    // The next 0.1 s brings it to 1.05 s and pays 3 * 100 at once.
    EXPECT_EQ(ScoreOf([&] { Wait(0.45f); }), 0);
    EXPECT_EQ(ScoreOf([&] { Wait(0.1f); }), 300);
    EXPECT_FALSE(game->hitLabel->activeSelf());
    EXPECT_EQ(ScoreOf([&] { Wait(2.f); }), 0) << "scored once";
    m.monState = MonState::AIR;
    m.OnPress(true);
    EXPECT_EQ(ScoreOf([&] { Wait(1.1f); }), 100) << "a single strike scores 100";
}

TEST_F(ComboTest, DamageNumbersFloatLeftFromTheHeroAndRightFromMonsters) {
    HeroBlows(30, 0, 0);
    MonsterManager& m = Monster(100);
    // The last argument marks a critical, which adds the CRITICAL line and changes the tint. The
    // object passed decides the sideways direction. The two texts differ, so the loop below can
    // tell the numbers apart.
    game->PickupDamage(12, &m.gameObject(), false);
    game->PickupDamage(7, &hero->gameObject(), true);
    Step(3);
    // The pool's children also include idle objects and other kinds, so both the name and the
    // active flag are checked.
    for (int i = 0; i < game->objectPool->childCount(); ++i) {
        GameObject& o = game->objectPool->GetChild(i).gameObject();
        if (o.name != "Damage(Clone)" || !o.activeSelf()) continue;
        const std::string text = View::GetText(&o.transform().Find("Label")->gameObject());
        const Vector3 v = o.GetComponent<Rigidbody>()->velocity();
        EXPECT_GT(v.y, 0.f) << text;
        if (text == "12") {
            EXPECT_GT(v.x, 0.f);
            EXPECT_EQ(View::GetTint(&o.transform().Find("Label")->gameObject()), GameManager::whiteColor);
        } else {
            EXPECT_EQ(text, "CRITICAL\n7");
            EXPECT_LT(v.x, 0.f);
            EXPECT_EQ(View::GetTint(&o.transform().Find("Label")->gameObject()), GameManager::cirticalColor);
        }
    }
    // Guards the loop above, which would pass without checking anything if no number were on show.
    EXPECT_EQ(ShownDamage().size(), 2u);
    Step(40);
    EXPECT_TRUE(ShownDamage().empty()) << "gone after 0.6 s";
}

// A road object for the target tables.
struct Placed {
    const char* what;  // "monster", "dead" (a dead monster) or "deco"
    Vector3 at;
};

class TargetTest : public ComboTest {
protected:
    // Returns the objects in table order, so an index into the table is also an index into the
    // result.
    std::vector<GameObject*> Place(const std::vector<Placed>& objects) {
        std::vector<GameObject*> placed;
        for (const Placed& p : objects) {
            GameObject* o = nullptr;
            // Compares the text; comparing the bare pointers would test only their addresses.
            if (std::string_view(p.what) == "deco") {
                o = game->decoPool->pop();
                o->SetActive(true);
            } else {
                MonsterManager& m = Monster(p.at.x, p.at.y);
                // Only the state is changed, so no death sequence runs: the body stays where it
                // was put and drops nothing.
                if (std::string_view(p.what) == "dead") m.monState = MonState::DEAD;
                o = &m.gameObject();
            }
            // Gives a decoration its position and both kinds their depth, which Monster() is not
            // passed.
            o->transform().SetLocalPosition(p.at);
            placed.push_back(o);
        }
        return placed;
    }
    // Empties the road between rows. A monster left over from one row could be the leftmost in the
    // next and become its anchor. The two frames give the objects time to go back to their pools.
    void Clear() {
        game->DeactiveAll();
        Step(2);
    }
};

TEST_F(TargetTest, SkillStrikesHitWhatLiesNearTheLeftmostMonster) {
    const struct {
        const char* name;
        std::vector<Placed> objects;
        std::vector<int> hit;  // indices into objects
    } cases[] = {
        {"the leftmost anchors; within 100 counts, 100 or more does not",
         {{"monster", {300, -155, -2}},
          {"monster", {100, -155, -2}},
          {"monster", {199, -155, -2}},
          {"monster", {200, -155, -2}}},
         {1, 2}},
        {"the distance is measured in the air too",
         {{"monster", {100, -155, -2}}, {"monster", {130, -60, -2}}, {"monster", {101, -54, -2}}},
         {0, 1}},
        {"a dead anchor still anchors but is not hit",
         {{"dead", {100, -155, -2}}, {"monster", {150, -155, -2}}, {"monster", {230, -155, -2}}},
         {1}},
        {"past the road's right edge on screen (335) nothing is struck, monster or decoration",
         {{"monster", {300, -155, -2}},
          {"monster", {334, -155, -2}},
          {"deco", {320, -155, -1}},
          {"monster", {336, -155, -2}},
          {"deco", {340, -155, -1}}},
         {0, 1, 2}},
        {"a leftmost monster not yet on screen strikes nothing",
         {{"monster", {400, -155, -2}}, {"deco", {320, -155, -1}}, {"monster", {450, -155, -2}}},
         {}},
        {"no monster, no strike", {{"deco", {100, -155, -1}}}, {}},
    };
    for (const auto& c : cases) {
        const std::vector<GameObject*> placed = Place(c.objects);
        std::vector<GameObject*> expected;
        for (int i : c.hit) expected.push_back(placed[static_cast<size_t>(i)]);
        std::vector<GameObject*> got = game->GetSkillTargetMonster();
        std::sort(got.begin(), got.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(got, expected) << c.name;
        Clear();
    }
}

TEST_F(TargetTest, AnExplosionHitsTheLivingAroundItButNotItself) {
    const std::vector<GameObject*> placed = Place({{"dead", {300, -155, -2}},
                                                   {"monster", {260, -155, -2}},
                                                   {"monster", {300, -155, -2}},
                                                   {"dead", {320, -155, -2}},
                                                   {"monster", {340, -155, -2}},
                                                   {"deco", {330, -155, -1}},
                                                   {"monster", {200, -155, -2}}});
    std::vector<GameObject*> got = game->GetExplosionTargetMonster(placed[0]);
    std::sort(got.begin(), got.end());
    std::vector<GameObject*> expected{placed[1], placed[5]};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected) << "not the centre, not one at its very place, not the dead, not past 335, not 100 away";
}

TEST_F(TargetTest, ThePaidStrikeHitsItsTargetsAndBreaksDecorations) {
    HeroBlows(0, 40, 0);
    // The monster at 100 is the anchor, the decoration lies 50 from it, and the monster at 400 is
    // far out of reach.
    const std::vector<GameObject*> placed =
        Place({{"monster", {100, -155, -2}}, {"deco", {150, -155, -1}}, {"monster", {400, -155, -2}}});
    hero->bPacifist = true;
    hero->SkillAttack(CharacterManager::kPaidSkill);
    EXPECT_LT(placed[0]->GetComponent<MonsterManager>()->hp, 100000);
    EXPECT_TRUE(placed[1]->GetComponent<DecoManager>()->IsBroken());
    EXPECT_EQ(placed[2]->GetComponent<MonsterManager>()->hp, 100000);
    // The cost is taken once for the strike, not once for each target; the check relies on the
    // hero starting with full mp.
    EXPECT_EQ(hero->curMp, hero->mpMax - hero->mpCost);
    EXPECT_FALSE(hero->bPacifist);
    Step(2);
    EXPECT_FALSE(placed[1]->activeSelf()) << "the broken decoration goes back to its pool";
}

}  // namespace
}  // namespace wk::test
