/*
 * Checks delayed returns to a pool and the movement of the road that pooled objects travel on. The
 * first fixture needs only the bare engine and a pool of four, and covers returns that are cut
 * short, doubled or overtaken by destruction, along with the idle road used when no play
 * controller exists. The second builds the combat scene to see how far one overlong frame carries
 * the scenery.
 */
#include <cmath>

#include "combat/combat_fixture.h"
#include "field/deco_manager.h"
#include "field/game_object_pool.h"
#include "field/map_manager.h"
#include "field/pool_member.h"

namespace wk::test {
namespace {

class PoolReturnTest : public EngineTest {
protected:
    // The factory calls scene(), which works here because the base fixture is constructed before
    // this member. Its objects are hidden from the start, so they stay inactive until Out shows
    // them.
    GameObjectPool pool{4, [this] {
                            GameObject& o = scene().CreateObject("Pooled");
                            o.SetActive(false);
                            return &o;
                        }};
    GameObject& Out() {
        GameObject* o = pool.pop();
        o->SetActive(true);
        return *o;
    }
};

// The wait is 5 s and only three frames pass, so the return can complete only through the hiding.
// The later loop pops until this same object appears, so the test does not depend on the order in
// which free objects are handed out.
TEST_F(PoolReturnTest, AReturnCutShortByHidingCompletesAndLeavesTheObjectReturnable) {
    GameObject& o = Out();
    pool.Return(o, 5.f, Clock::Scaled);
    Step(3);
    EXPECT_TRUE(pool.IsReturning(o));
    o.SetActive(false);  // stops the wait; the object was going back anyway
    EXPECT_FALSE(pool.IsReturning(o));
    EXPECT_TRUE(pool.Contains(&o));

    // Out again, and back again: nothing of the first return is left over.
    GameObject* again = nullptr;
    while (again != &o) again = pool.pop();
    // Shown again so that the hidden state checked below is the work of the second return.
    o.SetActive(true);
    pool.Return(o, 0.f, Clock::Real);
    EXPECT_TRUE(pool.Contains(&o));
    EXPECT_FALSE(o.activeSelf());
}

TEST_F(PoolReturnTest, ADestroyedObjectIsForgottenAndNeverHandedOutAgain) {
    GameObject& gone = Out();
    pool.Return(gone, 1.f, Clock::Scaled);
    scene().Destroy(gone);
    // A free object that never woke (pooled objects are made hidden) goes the same way.
    GameObject* neverWoken = pool.pop();
    pool.push(neverWoken);
    scene().Destroy(*neverWoken);
    Step(1);
    // Read once before the loop, since the pops change the size while the loop runs.
    const size_t left = pool.size();
    for (size_t i = 0; i < left; ++i) {
        GameObject* handed = pool.pop();
        EXPECT_NE(handed, &gone);
        EXPECT_NE(handed, neverWoken);
    }
}

TEST_F(PoolReturnTest, RealTimeReturnsFinishDuringAPauseWhileScaledOnesWait) {
    GameObject& real = Out();
    GameObject& scaled = Out();
    Time::SetTimeScale(0);
    pool.Return(real, 0.1f, Clock::Real);
    pool.Return(scaled, 0.1f, Clock::Scaled);
    pool.Return(scaled, 0.f, Clock::Real);  // a second request while one is pending changes nothing
    // Twelve frames are 0.2 s, twice the delay, so the scaled return is held back by the stopped
    // time scale and not by too short a wait.
    Step(12);
    EXPECT_TRUE(pool.Contains(&real));
    EXPECT_FALSE(pool.Contains(&scaled));
    EXPECT_TRUE(scaled.activeSelf());
    Time::SetTimeScale(1);
    Step(12);
    EXPECT_TRUE(pool.Contains(&scaled));
    EXPECT_FALSE(scaled.activeSelf());
}

TEST_F(PoolReturnTest, TheIdleRoadMovesTheBackgroundAndOnlyHidesWhatNoPoolMade) {
    // A scene with no play controller, as the menu is.
    GameObject& map = scene().CreateObject("MapManager");
    auto& manager = map.AddComponent<MapManager>();
    manager.Map1 = &scene().CreateObject("Map1", &map.transform());
    manager.Map2 = &scene().CreateObject("Map2", &map.transform());
    for (GameObject* panel : {manager.Map1, manager.Map2}) panel->transform().SetLocalScale({1300, 800, 1});
    manager.Map2->transform().SetLocalPosition({1300, 0, 0});
    // Called by hand once both panels are assigned, scaled and placed side by side, so that it
    // sees the finished layout.
    manager.Awake();
    Step(60);
    EXPECT_LT(manager.Map1->transform().localPosition().x, 0.f);

    Road& idle = Road::Idle();
    EXPECT_TRUE(idle.Scrolls());
    EXPECT_FALSE(idle.TouchesBlocked());
    EXPECT_FALSE(idle.HeroDead());
    EXPECT_EQ(idle.GroundSpeed(), 1.f);
    GameObject& loose = scene().CreateObject("Loose");
    Road::Return(loose, 0.f, Clock::Real);
    EXPECT_FALSE(loose.activeSelf());
}

class RoadHitchTest : public CombatTest {
protected:
    void SetUp() override { BuildCombat(); }
};

TEST_F(RoadHitchTest, AFrameAfterAHitchMovesTheRoadAsFarAsTheLongestFrameAndNoFarther) {
    GameObject* deco = game->decoPool->pop();
    deco->transform().SetLocalPosition({0, -155, 0});
    deco->SetActive(true);
    game->SetScroll(true);
    Step(1);
    const float start = deco->transform().localPosition().x;
    engine.Frame(Time::maximumDeltaTime);
    const float afterLongest = deco->transform().localPosition().x;
    const float distanceBefore = game->varDistance;
    // Asks for 2 s, six times the longest frame of a third of a second. Without the cap the
    // decoration would travel about six times as far as in the frame before.
    engine.Frame(2.f);
    const float longest = std::fabs(afterLongest - start);
    const float hitch = std::fabs(deco->transform().localPosition().x - afterLongest);
    // Needed for the next check to mean something: two frames without movement would also agree.
    EXPECT_GT(longest, 0.f);
    EXPECT_NEAR(hitch, longest, 1e-3f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime);
    // The spawners' steps count the same third of a second the movers did.
    EXPECT_GT(game->varDistance, distanceBefore);
}

}  // namespace
}  // namespace wk::test
