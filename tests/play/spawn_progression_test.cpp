// The road's spawners: monster rows and groups by mode and level, elites, the quiet zone around the bonfire
// counter, level-ups, the boss, decorations and chests, bonfires, the distance, and what is on the road.
#include <map>
#include <set>

#include "combat/combat_fixture.h"

namespace wk::test {
namespace {

// Drives the road's spawners by hand: a test sets the game's countdowns, calls a Pickup method,
// and reads which pooled objects became active and where they were placed. Calm parks the
// countdowns so far away that nothing unasked comes, and a test then makes due the one it studies,
// so Calm has to run before such a setting or it would overwrite it. What has spawned stays active
// until it is cleared, so repeated rolls clear the road between them to keep old objects out of
// the next count. Many expectations are shares over hundreds of random rolls, with tolerances to
// match.
class SpawnTest : public CombatTest {
protected:
    // Counters set so that only what a test asks for is due, outside the quiet zone.
    void Calm() {
        // A counter of -1 lies outside the quiet zone, so spawning is not frozen.
        game->bonfireUpdateCount = -1;
        game->bonfireMaxCount = 2000;
        game->monsterUpdateCount = 1e9f;
        game->monsterEliteCount = 1e9f;
        game->monsterLevelupCount = 1e9f;
        game->angelUpdateCount = 1e9f;
    }

    // The pool's children include objects waiting for reuse, so only active ones count as on the
    // road. The pointers refer to pooled objects: read them before the road is cleared.
    std::vector<MonsterManager*> OnRoad() const {
        std::vector<MonsterManager*> found;
        for (int i = 0; i < game->stagePool->childCount(); ++i) {
            GameObject& o = game->stagePool->GetChild(i).gameObject();
            if (o.activeSelf() && o.name == "Monster(Clone)") found.push_back(o.GetComponent<MonsterManager>());
        }
        return found;
    }

    // One group, returned to the pool afterwards: its monsters as they were placed.
    std::vector<MonsterManager*> SpawnGroup() {
        // A countdown at zero makes the group due in this very call.
        game->monsterUpdateCount = 0;
        game->PickupMonster();
        // This gathers every active monster, not just the new ones, so the road should be empty
        // beforehand. The group stays there until the caller runs ClearRoad.
        std::vector<MonsterManager*> group = OnRoad();
        return group;
    }
    void ClearRoad() {
        game->DeactiveAll();
        Step(2);
    }
};

// Levels count from one and table rows from zero, so a monster of level lv comes from row lv - 1.
struct RowCase {
    const char* name;
    bool endless;
    int32_t level;
    int32_t low, high;
    std::vector<std::pair<int32_t, int32_t>> groupLimits;  // row → most monsters in its group
};

TEST_F(SpawnTest, RowRangesAndGroupSizesByModeAndLevel) {
    BuildCombat();
    // The range runs from row level - 7 to level - 1, held within the mode's rows: Story 8 gives 1
    // to 7, while Endless 31 would start at 24 and is raised to 30. A group holds at most level -
    // row monsters, at least one: at level 8, row 1 allows 7 and row 7 allows 1. The dragon rows
    // listed, 60 and 62, allow two instead, even where the subtraction gives 1 or 3.
    const RowCase cases[] = {
        {"Story 1: every group is one monster of row 0", false, 1, 0, 0, {{0, 1}}},
        {"Story 8", false, 8, 1, 7, {{1, 7}, {7, 1}, {4, 4}}},
        {"Story 30", false, 30, 23, 29, {{23, 7}, {29, 1}}},
        {"Endless 31", true, 31, 30, 30, {{30, 1}}},
        {"Endless 40", true, 40, 33, 39, {{33, 7}}},
        {"Endless 63: dragons come in twos at most", true, 63, 56, 62, {{56, 7}, {59, 4}, {60, 2}, {62, 2}}},
        {"Endless below its rows keeps one row", true, 12, 30, 30, {{30, 1}}},
        {"Story 0 keeps row 0", false, 0, 0, 0, {{0, 1}}},
        {"a level past the table stays on its last row", false, 99, 62, 62, {{62, 2}}},
        {"Endless past the table", true, 99, 62, 62, {{62, 2}}},
    };
    for (const RowCase& c : cases) {
        // Range and limit are worked out from the mode and level at the time of the call, so one
        // built game serves the whole table.
        game->isEndlessMode = c.endless;
        game->MonsterLevel = c.level;
        const GameManager::RowRange range = game->MonsterRowRange();
        EXPECT_EQ(range.low, c.low) << c.name;
        EXPECT_EQ(range.high, c.high) << c.name;
        for (auto [row, limit] : c.groupLimits) EXPECT_EQ(game->GroupSizeLimit(row), limit) << c.name << " row " << row;
    }
}

TEST_F(SpawnTest, GroupsComeFromTheLevelsRowsInLinesOfUpToTheirLimit) {
    BuildCombat();
    Calm();
    game->MonsterLevel = 8;
    std::set<int32_t> rows;
    size_t largest = 0;
    // Enough rolls for each of the seven rows to turn up, and for row 1, the only one allowing
    // seven monsters at this level, to reach its full size.
    for (int n = 0; n < 300; ++n) {
        const std::vector<MonsterManager*> group = SpawnGroup();
        ASSERT_FALSE(group.empty());
        const int32_t row = group.front()->lv - 1;
        rows.insert(row);
        EXPECT_LE(group.size(), static_cast<size_t>(game->GroupSizeLimit(row)));
        largest = std::max(largest, group.size());
        for (MonsterManager* m : group) {
            EXPECT_EQ(m->lv - 1, row);
            const Vector3 p = m->transform().localPosition();
            EXPECT_GE(p.x, 750.f);
            EXPECT_EQ(p.y, -155.f);
            EXPECT_EQ(m->transform().localEulerAngles().z, -180.f);
            EXPECT_EQ(m->transform().localScale().x, 128.f);
            EXPECT_EQ(m->hp, game->monsterArray[static_cast<size_t>(row)].hp);
        }
        // After a group the countdown is refilled with a random wait; SpawnGroup zeroes it again,
        // so the test never has to walk that distance.
        EXPECT_GE(game->monsterUpdateCount, 41.f);
        EXPECT_LE(game->monsterUpdateCount, 322.f);
        ClearRoad();
    }
    EXPECT_EQ(rows, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(largest, 7u);
}

TEST_F(SpawnTest, ALiveDragonMakesTheNextGroupsPickLowerRowsNineTimesInTen) {
    BuildCombat("Endless");
    Calm();
    game->MonsterLevel = 63;
    // Returns the share of groups that contain a dragon, with or without one already alive on the
    // road.
    auto dragonShare = [&](bool withDragon) {
        int dragons = 0;
        const int groups = 400;
        for (int n = 0; n < groups; ++n) {
            MonsterManager* onRoad = nullptr;
            if (withDragon) {
                onRoad = &Monster(600);
                // Raising the level is enough to make an ordinary monster count as a living
                // dragon. It is told apart by its pointer below, so it does not count as part of
                // the new group.
                onRoad->lv = 61;
            }
            game->monsterUpdateCount = 0;
            game->PickupMonster();
            for (MonsterManager* m : OnRoad())
                if (m != onRoad && m->lv >= 61) {
                    ++dragons;
                    EXPECT_EQ(m->transform().localScale().x, 256.f);
                    EXPECT_EQ(m->transform().localPosition().y, -90.f);
                    // A group may hold two dragons but counts once.
                    break;
                }
            ClearRoad();
        }
        return static_cast<double>(dragons) / groups;
    };
    const double alone = dragonShare(false);
    const double joined = dragonShare(true);
    // Level 63 draws from rows 56 to 62, and three of those seven are dragons, so about 0.43 of
    // the groups. With a dragon alive only one pick in ten may still choose them, about 0.043.
    // Over 400 groups the tolerances are more than three standard deviations wide.
    EXPECT_NEAR(alone, 3.0 / 7.0, 0.08);
    EXPECT_NEAR(joined, 0.1 * 3.0 / 7.0, 0.04);
}

TEST_F(SpawnTest, AnEliteComesBeforeADueGroupAndNeverFromAboveRow58) {
    BuildCombat("Endless");
    Calm();
    game->MonsterLevel = 63;
    std::set<int32_t> rows;
    for (int n = 0; n < 60; ++n) {
        // Both countdowns are due at once. The first call brings only the elite and refills its
        // countdown to 1500; the group's stays due, so the next call brings the group.
        game->monsterEliteCount = 0;
        game->monsterUpdateCount = 0;
        game->PickupMonster();
        std::vector<MonsterManager*> elite = OnRoad();
        ASSERT_EQ(elite.size(), 1u) << "the elite alone; the group waits";
        const MonsterManager& m = *elite.front();
        rows.insert(m.lv - 1);
        EXPECT_TRUE(m.isElite);
        // An elite has three times its row's hit points and, at 192, one and a half times the
        // usual scale of 128.
        EXPECT_EQ(m.hp, 3 * game->monsterArray[static_cast<size_t>(m.lv - 1)].hp);
        EXPECT_EQ(m.transform().localScale().x, 192.f);
        EXPECT_EQ(m.transform().localPosition().y, -125.f);
        EXPECT_GE(m.transform().localPosition().x, 750.f);
        EXPECT_LE(m.transform().localPosition().x, 949.f);
        EXPECT_FALSE(m.objMiniHpBar->activeSelf());
        EXPECT_EQ(game->monsterEliteCount, 1500.f);
        game->PickupMonster();
        // The elite is still on the road, so more than one monster means the group has joined it.
        EXPECT_GT(OnRoad().size(), 1u) << "the group one step later";
        ClearRoad();
    }
    // The set is ordered, so its ends are the lowest and highest rows seen. Level 63 reaches row
    // 62 for groups, but elites stop at 58.
    EXPECT_EQ(*rows.rbegin(), 58);
    EXPECT_EQ(*rows.begin(), 56);
}

TEST_F(SpawnTest, NothingMovesOrComesInTheQuietZoneAroundTheBonfireCounter) {
    BuildCombat();
    // Quiet means a counter from 0 to just under 100, or less than 100 below its maximum: 99.9 is
    // quiet and 100 is not, 1950 of 2000 is quiet and 1900 is not. A negative counter, as Story
    // has, is outside the zone.
    const struct {
        float count, max;
        bool quiet;
    } cases[] = {{0, 7000, true},    {99.9f, 7000, true}, {100, 7000, false}, {-1, 2000, false},
                 {1950, 2000, true}, {1900, 2000, false}, {2000, 2000, true}, {6950, 7000, true}};
    for (const auto& c : cases) {
        game->bonfireUpdateCount = c.count;
        game->bonfireMaxCount = c.max;
        EXPECT_EQ(game->InQuietZone(), c.quiet) << c.count << " of " << c.max;
        // Inside the zone the countdowns must not move at all, so an unchanged value is the sign
        // of quiet.
        game->monsterUpdateCount = 50;
        game->decoUpdateCount = 5;
        game->PickupMonster();
        game->PickupDeco();
        EXPECT_EQ(game->monsterUpdateCount == 50.f, c.quiet) << c.count << " of " << c.max;
        EXPECT_EQ(game->decoUpdateCount == 5.f, c.quiet) << c.count << " of " << c.max;
    }
}

TEST_F(SpawnTest, TheLevelRisesEvery2000UnitsUpToItsModesCapAndStoryThenReadiesTheBoss) {
    struct Case {
        const char* mode;
        int32_t start;
        // Story spends one more level-up at its cap of 30 to ready the boss, and further ones
        // change nothing. Endless stays at 63 and never readies it.
        std::vector<std::pair<int32_t, bool>> afterEachLevelUp;  // level, boss ready
    } cases[] = {{"", 28, {{29, false}, {30, false}, {30, true}, {30, true}}},
                 {"Endless", 62, {{63, false}, {63, false}}}};
    for (const Case& c : cases) {
        BuildCombat(c.mode);
        Calm();
        game->MonsterLevel = c.start;
        // Set after Calm, which would otherwise park this countdown too. At 100 units a call, 19
        // calls use up 1900 and the twentieth completes the 2000.
        game->monsterLevelupCount = 2000;
        game->updateUnit = 100;
        for (auto [level, bossReady] : c.afterEachLevelUp) {
            const int32_t before = game->MonsterLevel;
            for (int step = 0; step < 19; ++step) game->PickupMonster();
            EXPECT_EQ(game->MonsterLevel, before) << c.mode << ": 1900 units are not enough";
            game->PickupMonster();
            EXPECT_EQ(game->MonsterLevel, level) << c.mode;
            EXPECT_EQ(game->isBossReady, bossReady) << c.mode;
            EXPECT_EQ(Saved::Get(Saved::kMonLv, 0), level) << c.mode;
            EXPECT_EQ(game->monsterLevelupCount, 2000.f) << c.mode;
        }
    }
}

TEST_F(SpawnTest, TheBossGroupStopsEverySpawnAndLevelUpOfTheScene) {
    BuildCombat();
    Calm();
    game->MonsterLevel = 30;
    MonsterManager* boss = nullptr;
    // The boss shares the level's rows with ordinary monsters, so groups are rolled until it
    // appears. The road is cleared only after a miss, leaving the boss in place for the checks
    // below.
    for (int n = 0; n < 200 && !boss; ++n) {
        for (MonsterManager* m : SpawnGroup())
            if (m->mon_name == "Red Dragon") boss = m;
        if (!boss) ClearRoad();
    }
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(game->isBossStage);
    EXPECT_EQ(boss->transform().localScale().x, 256.f);
    EXPECT_EQ(boss->transform().localPosition().y, -90.f);
    ClearRoad();
    // With the boss gone from the road, a group and a level-up are both due, yet neither may
    // happen. The level-up countdown staying at 0, not refilled to 2000, shows that the call did
    // not process it.
    game->monsterUpdateCount = 0;
    game->monsterLevelupCount = 0;
    game->PickupMonster();
    EXPECT_TRUE(OnRoad().empty());
    EXPECT_EQ(game->monsterLevelupCount, 0.f);
    EXPECT_EQ(game->MonsterLevel, 30);
}

TEST_F(SpawnTest, DecorationsAndChestsComeOnTwentyUnitStretches) {
    BuildCombat();
    Calm();
    // One call of 21 units passes the 20-unit stretch, so each call is exactly one roll.
    game->updateUnit = 21;
    int decos = 0, chests = 0;
    const int rolls = 4000;
    for (int n = 0; n < rolls; ++n) {
        game->PickupDeco();
        EXPECT_EQ(game->decoUpdateCount, 0.f);
        for (int i = 0; i < game->stagePool->childCount(); ++i) {
            GameObject& o = game->stagePool->GetChild(i).gameObject();
            if (!o.activeSelf()) continue;
            const Vector3 p = o.transform().localPosition();
            EXPECT_EQ(p.x, 800.f);
            EXPECT_EQ(p.y, -155.f);
            if (o.name == "Deco(Clone)") {
                ++decos;
                EXPECT_EQ(p.z, -1.f);
                EXPECT_FALSE(o.GetComponent<DecoManager>()->bEnter);
                // Put away at once, so the next roll counts only what it brings itself.
                o.GetComponent<DecoManager>()->DeactiveDeco();
            } else if (o.name == "Treasure(Clone)") {
                ++chests;
                EXPECT_EQ(p.z, 0.f);
                EXPECT_FALSE(o.GetComponent<TreasureManager>()->IsOpend());
                o.GetComponent<TreasureManager>()->DeactiveTreasure();
            }
        }
        Step();
    }
    // A stretch brings something 19 times in 100, and 9 in 100 of those are chests: about 692
    // decorations and 68 chests in 4000 rolls.
    EXPECT_NEAR(decos / double(rolls), 0.19 * 0.91, 0.02);
    EXPECT_NEAR(chests / double(rolls), 0.19 * 0.09, 0.008);
    EXPECT_EQ(game->countAppearChest, chests);

    game->updateUnit = 5;
    game->decoUpdateCount = 0;
    // Four calls of 5 units make exactly 20. The counter has to pass 20, not just reach it, so it
    // is not reset yet.
    for (int n = 0; n < 4; ++n) game->PickupDeco();
    EXPECT_EQ(game->decoUpdateCount, 20.f) << "20 units are not yet a stretch";
}

TEST_F(SpawnTest, EndlessBonfiresComeOnTheirCounterAndStoryNeverHasOne) {
    struct Case {
        const char* mode;
        int32_t level;
        float low, high;
    } cases[] = {{"Endless", 31, 2000, 7000}, {"Endless", 60, 2000, 10000}, {"Endless", 63, 7000, 20000}};
    for (const Case& c : cases) {
        BuildCombat(c.mode);
        game->MonsterLevel = c.level;
        // Half a unit left and one unit a call: the bonfire is due on the first call.
        game->bonfireUpdateCount = 0.5f;
        game->updateUnit = 1;
        game->PickupBonfire();
        GameObject* bonfire = nullptr;
        for (int i = 0; i < game->objectPool->childCount(); ++i)
            if (GameObject& o = game->objectPool->GetChild(i).gameObject();
                o.name == "Bonfire(Clone)" && o.activeSelf())
                bonfire = &o;
        ASSERT_NE(bonfire, nullptr) << c.level;
        EXPECT_EQ(bonfire->transform().localPosition().x, 800.f);
        EXPECT_FALSE(bonfire->GetComponent<BonfireManager>()->isPass);
        EXPECT_GE(game->bonfireUpdateCount, c.low) << c.level;
        EXPECT_LE(game->bonfireUpdateCount, c.high) << c.level;
        // The newly drawn distance is also kept as the maximum, which the quiet zone is measured
        // from.
        EXPECT_EQ(game->bonfireMaxCount, game->bonfireUpdateCount);
    }
    BuildCombat();
    game->bonfireUpdateCount = 0.5f;
    game->PickupBonfire();
    EXPECT_LT(game->bonfireUpdateCount, 0.f) << "Story's counter runs on below zero";
    // The pool still holds its one bonfire, so none was handed out.
    EXPECT_EQ(game->bonfirePool->size(), 1u);
}

TEST_F(SpawnTest, TheDistanceLabelShowsWholeMetresOfFiveUnits) {
    BuildCombat();
    for (auto [units, text] : {std::pair{0.f, "0m"}, {4.999f, "0m"}, {5.f, "1m"}, {12.5f, "2m"}}) {
        // DistanceProceed adds to the running distance, so it is reset for each case. Five units
        // make a metre and the rest is cut off: 12.5 units are 2.5 metres and show as "2m".
        game->varDistance = 0;
        game->DistanceProceed(units);
        EXPECT_EQ(View::GetText(game->objDistance), text) << units;
    }
}

TEST_F(SpawnTest, DragonCheckSpeedRefreshAndClearingTheRoad) {
    BuildCombat();
    MonsterManager& small = Monster(100);
    // The check begins at level 60: a living monster of 59 does not count, one of 60 does.
    small.lv = 59;
    EXPECT_FALSE(game->IsThereDragon());
    MonsterManager& dragon = Monster(200);
    dragon.lv = 60;
    EXPECT_TRUE(game->IsThereDragon());
    dragon.monState = MonState::DEAD;
    EXPECT_FALSE(game->IsThereDragon()) << "a dead dragon does not count";

    Calm();
    game->updateUnit = 21;
    // Two hundred stretches bring some 35 decorations and a few chests on average, so that
    // clearing the road has more than monsters to deal with.
    for (int n = 0; n < 200; ++n) game->PickupDeco();
    scene().Find("LandManager")->GetComponent<LandManager>()->SetSpeed(1.5f);
    // Takes the land's new speed over as the game's units per step and passes it on to what is
    // already on the road.
    game->UpdateSpeed();
    EXPECT_EQ(game->updateUnit, 1.5f);
    EXPECT_EQ(small.speed, 1.5f);
    game->DeactiveAll();
    Step(2);
    for (int i = 0; i < game->stagePool->childCount(); ++i) {
        GameObject& o = game->stagePool->GetChild(i).gameObject();
        // Clearing the road may leave chests standing, so they are exempt from the inactive check;
        // one still active must have taken the new speed.
        if (o.name != "Treasure(Clone)") {
            EXPECT_FALSE(o.activeSelf()) << o.name;
        } else if (o.activeSelf()) {
            EXPECT_EQ(o.GetComponent<TreasureManager>()->speed, 1.5f);
        }
    }
}

TEST_F(SpawnTest, BuyingAMonsterLevelSpendsItsPriceOrRefuses) {
    BuildCombat();
    const int32_t level = game->MonsterLevel;
    // The item number is 1000 plus the row, so 1003 is priced by row 3. Numbers below 1000 or past
    // the last row are refused.
    const int64_t price = game->monsterArray[3].up_money;
    EXPECT_FALSE(game->UpMonster(999));
    EXPECT_FALSE(game->UpMonster(1000 + static_cast<int32_t>(game->monsterArray.size())));
    EXPECT_FALSE(game->UpMonster(1003)) << "no gold";
    // Exactly one message: the two numbers outside the table were refused silently, and only the
    // missing gold is announced.
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"NoGold"});
    game->AddGold(price);
    EXPECT_TRUE(game->UpMonster(1003));
    EXPECT_EQ(game->coinAmount, 0);
    // The purchase raises the current level by one; the row bought sets the price, not the level
    // reached.
    EXPECT_EQ(game->MonsterLevel, level + 1);
    EXPECT_EQ(Saved::Get(Saved::kMonLv, 0), level + 1);
}

}  // namespace
}  // namespace wk::test
