/*
 * Checks how object pools fill, grow and take objects back, both on the pools of a built play
 * scene and on two small pools made inside a test. An object leaves through pop still hidden, is
 * shown by its user, and comes back through push at once or through PushGO after a delay. SetUp
 * builds the play scene before each test, so the pools reached through the game object are already
 * filled.
 */
#include "field/object_pool.h"

#include "play/play_fixture.h"

namespace wk::test {
namespace {

class ObjectPoolTest : public PlayTest {
protected:
    void SetUp() override { BuildPlay(); }
};

TEST_F(ObjectPoolTest, EveryPoolIsFilledAtStartWithItsBatchUnderItsParentAndNamedAfterItsTemplate) {
    struct Case {
        GameObjectPool* pool;
        size_t batch;
        Transform* parent;
        const char* name;
        Vector3 scale;
    } cases[] = {
        {game->damagePool.get(), 50, game->objectPool, "Damage(Clone)", {1, 1, 1}},
        {game->decoPool.get(), 10, game->stagePool, "Deco(Clone)", GameManager::ObjectSize},
        {game->monsterPool.get(), 20, game->stagePool, "Monster(Clone)", GameManager::ObjectSize},
        {game->coinPool.get(), 200, game->objectPool, "Coin(Clone)", GameManager::Size1},
        {game->gemPool.get(), 15, game->objectPool, "GemLoot(Clone)", GameManager::Size40},
        {game->keyPool.get(), 5, game->objectPool, "KeyLoot(Clone)", GameManager::Size40},
        {game->potionPool.get(), 10, game->objectPool, "Potion(Clone)", GameManager::Size40},
        {game->manaPotionPool.get(), 10, game->objectPool, "ManaPotion(Clone)", GameManager::Size40},
        {game->treasurePool.get(), 5, game->stagePool, "Treasure(Clone)", GameManager::ObjectSize},
        {game->usedKeyPool.get(), 5, game->objectPool, "UsedKey(Clone)", GameManager::Size1},
        {game->messagePool.get(), 20, game->objectPool, "Message(Clone)", GameManager::Size1},
        {game->bonfirePool.get(), 1, game->objectPool, "Bonfire(Clone)", GameManager::ObjectSize},
        {game->fireballPool.get(), 15, game->objectPool, "Fireball(Clone)", GameManager::Size64},
    };
    size_t total = 0;
    for (const Case& c : cases) {
        ASSERT_NE(c.pool, nullptr) << c.name;
        // The size has to be read before the pop below, because a pop can itself grow the pool.
        // The bonfire pool starts with 1 free object, so its pop adds a batch of 1, and after the
        // push it holds 2.
        EXPECT_EQ(c.pool->size(), c.batch) << c.name;
        GameObject* top = c.pool->pop();
        EXPECT_EQ(top->name, c.name);
        EXPECT_EQ(top->transform().parent(), c.parent) << c.name;
        EXPECT_EQ(top->transform().localScale(), c.scale) << c.name;
        EXPECT_FALSE(top->activeSelf()) << c.name;
        c.pool->push(top);
        total += c.batch;
    }
    // Ties the batches in the table to a fixed sum, so a changed batch or a dropped row has to be
    // noticed here too.
    EXPECT_EQ(total, 366u);
}

// With a batch of 2, the first pop finds two free and leaves one without growing. The second finds
// one left, logs, makes two more and hands one out, so four were made and 1 + 2 - 1 = 2 stay free.
TEST_F(ObjectPoolTest, PopGrowsByABatchWhenOneOrNoneIsLeft) {
    int made = 0;
    GameObjectPool pool(2, [&] { return &scene().CreateObject("O" + std::to_string(made++)); });
    LogCapture log;
    pool.pop();
    EXPECT_FALSE(log.Contains("low pool"));
    EXPECT_EQ(pool.size(), 1u);
    pool.pop();
    EXPECT_TRUE(log.Contains("low pool"));
    EXPECT_EQ(made, 4);
    EXPECT_EQ(pool.size(), 2u);

    // Without this, the message from the first pool would satisfy the check on the second.
    log.Clear();
    GameObjectPool bonfire(1, [&] { return &scene().CreateObject("Bonfire"); });
    bonfire.pop();
    EXPECT_TRUE(log.Contains("low pool"));
    EXPECT_EQ(bonfire.size(), 1u);
}

TEST_F(ObjectPoolTest, AnObjectGoesBackOnceHoweverOftenItsReturnIsAsked) {
    struct Case {
        const char* name;
        float firstDelay;
        float secondDelay;
        int framesBetween;
    } cases[] = {
        {"two exits in one frame", 0.f, 0.f, 0},
        {"exit on two frames", 0.1f, 0.1f, 1},
        {"death, then exit while on the way back", 0.5f, 0.f, 3},
    };
    for (const Case& c : cases) {
        GameObjectPool& pool = *game->monsterPool;
        // Taken before the pop. The monster pool starts with 20 free, far from the point where it
        // grows, so an equal count later means exactly one return.
        const size_t free = pool.size();
        GameObject* monster = pool.pop();
        monster->SetActive(true);
        game->PushGO(pool, monster, c.firstDelay);
        Step(c.framesBetween);
        game->PushGO(pool, monster, c.secondDelay);
        // Sixty frames are one second, longer than the longest delay in the table (0.5 s), so a
        // pending return has ended by then.
        Step(60);
        EXPECT_EQ(pool.size(), free) << c.name;
        EXPECT_FALSE(monster->activeSelf()) << c.name;
        // A direct push of an object already free changes nothing either.
        pool.push(monster);
        EXPECT_EQ(pool.size(), free) << c.name;
        // Two pops hand out two different objects.
        GameObject* a = pool.pop();
        // Had the object been stored twice, two pops in a row could hand out the same monster to
        // two users.
        GameObject* b = pool.pop();
        EXPECT_NE(a, b) << c.name;
        pool.push(a);
        pool.push(b);
    }
}

TEST_F(ObjectPoolTest, DelayedReturnRunsInRealTimeAndAtOnceForNoDelay) {
    GameObjectPool& pool = *game->damagePool;
    GameObject* now = pool.pop();
    now->SetActive(true);
    game->PushGO(pool, now, 0.f);
    EXPECT_FALSE(now->activeSelf());
    EXPECT_TRUE(pool.Contains(now));

    GameObject* later = pool.pop();
    later->SetActive(true);
    game->PushGO(pool, later, 0.6f);
    game->ActivePause();
    // 0.6 s is 36 frames at 60 a second: after 35 the object is still out, after 37 it is back,
    // although the game is paused throughout.
    Step(35);
    EXPECT_TRUE(later->activeSelf());
    Step(2);
    EXPECT_FALSE(later->activeSelf());
    EXPECT_TRUE(pool.Contains(later));
}

}  // namespace
}  // namespace wk::test
