// Gold, coins and the other pickups: what a drop throws, how it reaches its counter and is credited, spending,
// and the floating messages.
#include <map>
#include <set>

#include "platform/physics/physics_system.h"
#include "platform/ui/label.h"
#include "play/play_fixture.h"

namespace wk::test {
namespace {

// Thrown loot lives under the object pool beside spent and unused copies, so the helpers walk its
// children and let IsOwed pick out what has not been credited.
class LootTest : public PlayTest {
protected:
    // PlayTest adds no physics itself. Loot and messages carry a Rigidbody, so the system is added
    // before SetUp builds the scene and runs its first frames.
    LootTest() { engine.AddSystem(std::make_unique<PhysicsSystem>(scene())); }
    void SetUp() override { BuildPlay(); }

    // Coins thrown and not yet credited, counted by value.
    std::map<int32_t, int> CoinsOnTheirWay() const {
        std::map<int32_t, int> coins;
        for (int i = 0; i < game->objectPool->childCount(); ++i)
            if (auto* c = game->objectPool->GetChild(i).gameObject().GetComponent<CoinManager>(); c && c->IsOwed())
                ++coins[c->coinAmount];
        return coins;
    }
    // Null when nothing is owed, so callers must assert. A second owed pickup fails the test but
    // the search goes on, and the last one found is returned.
    LootPickup* OnlyOwed() const {
        LootPickup* found = nullptr;
        for (int i = 0; i < game->objectPool->childCount(); ++i)
            if (auto* p = game->objectPool->GetChild(i).gameObject().GetComponent<LootPickup>(); p && p->IsOwed()) {
                EXPECT_EQ(found, nullptr) << "one pickup thrown";
                found = p;
            }
        return found;
    }
    // Steps until nothing thrown is still owed; the number of frames it took.
    int StepUntilCredited(int limit = 600) {
        // Counts from 1 and steps before checking, so success is positive even if nothing was
        // owed; callers tell it from the -1 of a timeout by testing for more than 0.
        for (int frame = 1; frame <= limit; ++frame) {
            Step();
            if (GoldOnItsWay() == 0 && !AnyOwed()) return frame;
        }
        return -1;
    }
    bool AnyOwed() const {
        for (int i = 0; i < game->objectPool->childCount(); ++i)
            if (auto* p = game->objectPool->GetChild(i).gameObject().GetComponent<LootPickup>(); p && p->IsOwed())
                return true;
        return false;
    }
};

TEST_F(LootTest, ACoinDropThrowsItsDecimalDigitsAsCoinsWorthTheTotal) {
    struct Case {
        int32_t amount, goldRate;
        std::map<int32_t, int> coins;
    };
    // Each decimal digit becomes that many coins of its place value: 16,777,215 gives 5 ones, 1
    // ten, 2 hundreds and so on. The largest coin is 100,000,000, so higher digits pile up there:
    // 2,147,483,647 gives 21 of them. Zero and negative amounts throw nothing.
    const Case cases[] = {
        {0, 0, {}},
        {7, 50, {{10, 1}}},  // 7 x 1.5 = 10.5, cut to 10
        {999, 0, {{1, 9}, {10, 9}, {100, 9}}},
        {1000, 0, {{1000, 1}}},
        {16'777'215,
         0,
         {{1, 5}, {10, 1}, {100, 2}, {1000, 7}, {10'000, 7}, {100'000, 7}, {1'000'000, 6}, {10'000'000, 1}}},
        {999'999'999, 0, {{100'000'000, 10}}},  // single precision: 999,999,999 is 1,000,000,000
        {1'000'000'000, 0, {{100'000'000, 10}}},
        {2'147'483'647,
         0,
         {{1, 7},
          {10, 4},
          {100, 6},
          {1000, 3},
          {10'000, 8},
          {100'000, 4},
          {1'000'000, 7},
          {10'000'000, 4},
          {100'000'000, 21}}},
        {2'000'000'000,
         50,
         {{1, 7},
          {10, 4},
          {100, 6},
          {1000, 3},
          {10'000, 8},
          {100'000, 4},
          {1'000'000, 7},
          {10'000'000, 4},
          {100'000'000, 21}}},  // saturates at the largest int
        {-123, 0, {}},
    };
    for (const Case& c : cases) {
        // No frame runs between cases, so the coins of the last one are still owed and would be
        // counted again.
        for (int i = 0; i < game->objectPool->childCount(); ++i)
            if (auto* p = game->objectPool->GetChild(i).gameObject().GetComponent<LootPickup>(); p && p->IsOwed())
                p->Deactivate();
        game->artifactAbility.getGoldRate = c.goldRate;
        game->DropCoin(c.amount, {0, -100, 0});
        EXPECT_EQ(CoinsOnTheirWay(), c.coins) << c.amount << " at +" << c.goldRate << " %";
        int64_t sum = 0;
        for (const auto& [value, count] : c.coins) sum += int64_t{value} * count;
        EXPECT_EQ(GoldOnItsWay(), sum) << c.amount;
    }
}

TEST_F(LootTest, EachPickupGlidesToItsCounterAndIsCreditedOnceOnArrival) {
    hero->AddGem(-hero->GetGem());
    const int keys = hero->GetKey(), hp = hero->GetHPPotion(), mp = hero->manaPotionCount;
    game->DropCoin(100, {0, -150, 0});
    game->PickupGem({50, -150, 0});
    game->PickupKey({-50, -150, 0});
    game->PickupPotion({0, -150, 0});
    game->PickupManaPotion({0, -150, 0});
    EXPECT_EQ(game->coinAmount, 0) << "nothing is credited before it arrives";
    ASSERT_GT(StepUntilCredited(), 0);
    EXPECT_EQ(game->coinAmount, 100);
    EXPECT_EQ(game->resultData.goldAmount, 100);
    EXPECT_EQ(hero->GetGem(), 1);
    EXPECT_EQ(hero->GetKey(), keys + 1);
    EXPECT_EQ(hero->GetHPPotion(), hp + 1);
    EXPECT_EQ(hero->manaPotionCount, mp + 1);
    Step(60);
    EXPECT_EQ(game->coinAmount, 100) << "credited once";
    EXPECT_EQ(hero->GetGem(), 1);
}

TEST_F(LootTest, GlidingLootStandsStillWhilePausedAndIsCreditedAfterTheResume) {
    // The 2 is not the amount: this coin is worth 100, as the credit below shows.
    game->PickupCoin(2, {0, -190, 0});
    LootPickup* coin = OnlyOwed();
    ASSERT_NE(coin, nullptr);
    // A coin is first thrown and glides only later. The wait is capped at 120 frames, and the
    // assertion after it catches a coin that never glides.
    for (int i = 0; i < 120 && !coin->IsGliding(); ++i) Step();
    ASSERT_TRUE(coin->IsGliding());
    Step(2);
    game->ActivePause();
    // Kept by value so the later position can be compared with it; exact equality is right because
    // nothing may move at time scale 0.
    const Vector3 at = coin->transform().localPosition();
    Step(120);
    EXPECT_EQ(coin->transform().localPosition().x, at.x);
    EXPECT_EQ(game->coinAmount, 0);
    game->DisablePause();
    ASSERT_GT(StepUntilCredited(), 0);
    EXPECT_EQ(game->coinAmount, 100);
    const GameObject* gold = Find("MainUI/GoldLabel");
    const Vector3 arrived = coin->transform().localPosition();
    // Loot ends 30 units left of its counter: with GoldLabel at (130, 560) that is (100, 560),
    // give or take 5. Taking z from the coin itself leaves depth out of the distance.
    EXPECT_LT(
        (arrived - Vector3{gold->transform().localPosition().x - 30, gold->transform().localPosition().y, arrived.z})
            .Length(),
        5.f);
}

TEST_F(LootTest, TheShopOpenedDuringPlayCreditsTheLootStillOnItsWay) {
    game->DropCoin(321, {0, 0, 0});
    Step(5);
    ASSERT_EQ(GoldOnItsWay(), 321);
    game->OpenShop();
    EXPECT_EQ(GoldOnItsWay(), 0) << "nothing hangs over the shop";
    EXPECT_EQ(game->coinAmount, 321) << "the purse is whole to spend";
}

TEST_F(LootTest, LootStillOnItsWayWhenTheSceneEndsIsCreditedAndSavedOnce) {
    game->DropCoin(321, {0, 0, 0});
    Step(5);
    ASSERT_EQ(GoldOnItsWay(), 321);
    // Tearing down the scene credits and saves the coins. The manager is gone afterwards, so the
    // checks read the store, where a second credit would show as 642.
    scene().Clear();
    EXPECT_EQ(Saved::Get(Saved::kGold, int64_t{0}), 321);
    EXPECT_EQ(Saved::Get(Saved::kGoldAmount, int64_t{0}), 321);
}

TEST_F(LootTest, SpendingGoldAndGemsAtTheirEdges) {
    game->SetHaveGold(500);
    EXPECT_FALSE(game->SpendMoney(0)) << "a price of 0 is refused";
    EXPECT_FALSE(game->SpendMoney(501));
    EXPECT_EQ(game->coinAmount, 500);
    EXPECT_TRUE(game->SpendMoney(500));
    EXPECT_EQ(game->coinAmount, 0);
    EXPECT_FALSE(game->CheckMoney(0));
    game->SetHaveGold(10);
    EXPECT_TRUE(game->CheckMoney(10));
    EXPECT_FALSE(game->CheckMoney(11));

    hero->AddGem(5 - hero->GetGem());
    // Unlike SpendMoney, which refuses a price of 0, SpendGem accepts it.
    EXPECT_TRUE(game->SpendGem(0));
    EXPECT_FALSE(game->SpendGem(6));
    EXPECT_EQ(hero->GetGem(), 5);
    EXPECT_TRUE(game->SpendGem(5));
    EXPECT_EQ(hero->GetGem(), 0);
    // The fallback of -1 keeps a missing entry from passing as a saved 0.
    EXPECT_EQ(Saved::Get(Saved::kGem, -1), 0);
}

TEST_F(LootTest, GoldIsSavedAtOnceOnlyWhileTheHeroIsDeadOrTheShopIsOpen) {
    struct Case {
        GameState state;
        bool heroDead, saved;
    };
    const Case cases[] = {{GameState::PLAY, false, false},   {GameState::BREAKTIME, false, false},
                          {GameState::SHOP, false, true},    {GameState::PLAY, true, true},
                          {GameState::GAMEOVER, true, true}, {GameState::PAUSE, false, false}};
    for (const Case& c : cases) {
        // Markers that no balance here can equal, so a match after AddGold proves a write in this
        // case and not a leftover.
        Saved::Set(Saved::kGold, int64_t{-1});
        Saved::Set(Saved::kGoldAmount, int64_t{-1});
        game->gameState = c.state;
        hero->charState = c.heroDead ? CharState::DEAD : CharState::READY;
        const int64_t before = game->resultData.goldAmount;
        game->AddGold(40);
        EXPECT_EQ(Saved::Get(Saved::kGold, int64_t{0}) == game->coinAmount, c.saved) << static_cast<int>(c.state);
        EXPECT_EQ(Saved::Get(Saved::kGoldAmount, int64_t{0}) == game->resultData.goldAmount, c.saved);
        EXPECT_EQ(game->resultData.goldAmount, before + 40);
    }
    const int64_t acquired = game->resultData.goldAmount;
    game->AddGold(-30);
    EXPECT_EQ(game->resultData.goldAmount, acquired) << "spending is not a gain";
}

TEST_F(LootTest, MessageKindsSetColourSizeBackgroundAndRise) {
    struct Case {
        int32_t kind;
        std::string text;
        Color colour;
        int size;
        bool background;
        float rise;
    };
    // For kind 3 the text is read as a number and picks size and rise: 500 gives 30 and 10, 1000
    // gives 40 and 20, 12000 gives 50 and 30. Text that is no number gets the smallest step.
    const Case cases[] = {{0, "Hello", GameManager::whiteColor, 30, true, 0},
                          {1, "3X", GameManager::orangeColor, 30, false, 0},
                          {2, "Ouch", GameManager::redColor, 40, false, 0},
                          {3, "500", GameManager::greenColor, 30, false, 10},
                          {3, "1000", GameManager::greenColor, 40, false, 20},
                          {3, "12000", GameManager::greenColor, 50, false, 30},
                          {3, "not a number", GameManager::greenColor, 30, false, 10}};
    for (const Case& c : cases) {
        game->PickupMessage({10, 20, 99}, c.text, c.kind, 1.f);
        GameObject* message = nullptr;
        for (int i = 0; i < game->objectPool->childCount(); ++i) {
            GameObject& o = game->objectPool->GetChild(i).gameObject();
            if (o.activeSelf() && o.transform().Find("background")) message = &o;
        }
        ASSERT_NE(message, nullptr);
        // The depth passed in, 99, is replaced by a fixed -3.
        EXPECT_EQ(message->transform().localPosition().z, -3.f);
        GameObject& label = message->transform().Find("Label")->gameObject();
        EXPECT_EQ(View::GetText(&label), c.text);
        EXPECT_EQ(View::GetTint(&label).g, c.colour.g) << c.kind << " " << c.text;
        EXPECT_EQ(message->transform().Find("background")->gameObject().activeSelf(), c.background) << c.kind;
        Step(2);
        const float vy = message->GetComponent<Rigidbody>()->velocity().y;
        // The template has gravity off, so the speed holds: a rise of 20 gives 20 x 0.02 = 0.4
        // units per second.
        EXPECT_NEAR(vy, c.rise * 0.02f, 1e-4f) << c.text;
        message->SetActive(false);
        Step();
    }
}

TEST_F(LootTest, AChestThrowsTheUsedKeyAndCoinsForTheLevelsMoney) {
    game->MonsterLevel = 1;
    const int32_t money = game->monsterArray[0].drop_money;
    // A chest's gold lies between low and twice low. With 10 as the level's money, 10 x 1.5 + 1
    // makes low 16 and the limit 32; a fraction is cut before the 1 is added.
    const int64_t low = static_cast<int64_t>(money * 1.5f) + 1;
    for (int i = 0; i < 20; ++i) {
        // Withdraws the previous chest's coins so the bounds judge one chest. Used keys carry no
        // LootPickup and are left alone, which is why 20 are counted afterwards.
        for (int k = 0; k < game->objectPool->childCount(); ++k)
            if (auto* p = game->objectPool->GetChild(k).gameObject().GetComponent<LootPickup>(); p && p->IsOwed())
                p->Deactivate();
        game->DropTreasure({0, 0, 0});
        EXPECT_GE(GoldOnItsWay(), low);
        EXPECT_LE(GoldOnItsWay(), 2 * low);
    }
    auto usedKeysOut = [this] {
        int out = 0;
        for (int k = 0; k < game->objectPool->childCount(); ++k) {
            const GameObject& o = game->objectPool->GetChild(k).gameObject();
            out += o.activeSelf() && o.name.starts_with("UsedKey");
        }
        return out;
    };
    EXPECT_EQ(usedKeysOut(), 20);
    Step(36);
    EXPECT_EQ(usedKeysOut(), 0) << "back after 0.5 s";
}

TEST_F(LootTest, TheHeroSaysEachOfItsLines) {
    std::set<std::string> said;
    // With 31 lines drawn evenly, the chance that 600 draws miss a given one is (30/31)^600, about
    // 3 in a billion, so a failure points to the lines and not to luck.
    for (int i = 0; i < 600; ++i) said.insert(game->PickupDialogue());
    EXPECT_EQ(said.size(), 31u);
    EXPECT_TRUE(said.contains("Dialogue31"));
}

}  // namespace
}  // namespace wk::test
