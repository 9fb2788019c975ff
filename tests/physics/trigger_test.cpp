/*
 * Moves boxes into and out of each other and checks which OnTriggerEnter calls reach the probes on
 * both objects. A pair reports when at least one side is a trigger and at least one has a
 * rigidbody, and it reports once per entry, not once per step. Further tests end an entry by
 * hiding an object or disabling a collider, also from inside the callback, and let a falling body
 * and its clone enter separately.
 */
#include <gtest/gtest.h>

#include "physics/physics_fixture.h"

namespace wk::test {
namespace {

// Setup of one object in a pair. The kinematic flag is read only when rigidbody is true.
struct Side {
    bool rigidbody;
    bool kinematic;
    bool trigger;
};
struct PairCase {
    const char* name;
    Side mover;
    Side target;
    bool enters;
};

class TriggerPairTest : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

// The mover is carried by game code: in, stays in, out, and in again.
TEST_P(TriggerPairTest, EachEntryIsReportedOnceToBothObjects) {
    const PairCase& c = GetParam();
    auto make = [&](const char* name, const Side& side, Vector3 at) -> GameObject& {
        GameObject& go = Box(name, at, side.trigger);
        if (side.rigidbody) Body(go, false, side.kinematic);
        return go;
    };
    GameObject& target = make("Target", c.target, {0, 0, 0});
    GameObject& mover = make("Mover", c.mover, {-3, 0, 0});
    auto& heardByTarget = target.AddComponent<TriggerProbe>().heard;
    auto& heardByMover = mover.AddComponent<TriggerProbe>().heard;

    std::vector<size_t> counts;
    // The mover starts apart, enters at 0.5, stays at 0.4 and 0.3, leaves at 3 and enters again at
    // 0.2. The running totals are therefore 0, 1, 1, 1, 1, 2: staying and leaving add nothing.
    for (const float x : {-3.f, 0.5f, 0.4f, 0.3f, 3.f, 0.2f}) {
        mover.transform().SetPosition({x, 0, 0});
        FixedFrames(1);
        counts.push_back(heardByTarget.size());
    }
    const std::vector<size_t> expected = c.enters ? std::vector<size_t>{0, 1, 1, 1, 1, 2} : std::vector<size_t>(6, 0);
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(heardByMover.size(), heardByTarget.size());
    if (c.enters) {
        EXPECT_EQ(heardByTarget.front(), "Mover");
        EXPECT_EQ(heardByMover.front(), "Target");
    }
}

// The four pairs that enter differ in which side brings the trigger and which the rigidbody. The
// last two lack one of these: no rigidbody, then no trigger.
INSTANTIATE_TEST_SUITE_P(
    Pairs, TriggerPairTest,
    ::testing::Values(
        PairCase{"DynamicTriggerWithoutGravityVsStaticSolid", {true, false, true}, {false, false, false}, true},
        PairCase{"KinematicSolidVsStaticTrigger", {true, true, false}, {false, false, true}, true},
        PairCase{"KinematicTriggerVsKinematicSolid", {true, true, true}, {true, true, false}, true},
        PairCase{"StaticSolidVsDynamicTrigger", {false, false, false}, {true, false, true}, true},
        PairCase{"StaticTriggersWithoutRigidbodies", {false, false, true}, {false, false, true}, false},
        PairCase{"SolidRigidbodiesWithoutTriggers", {true, true, false}, {true, true, false}, false}),
    [](const auto& param) { return std::string(param.param.name); });

// Hides its object when it hears an enter.
class HideOnEnter final : public ComponentT<HideOnEnter> {
public:
    int heard = 0;
    void OnTriggerEnter(Collider&) override {
        ++heard;
        // Deactivates the object while its enter is still being delivered, so components added
        // after this one must not hear it.
        gameObject().SetActive(false);
    }
};

TEST_F(PhysicsTest, DeliveryStopsForAHiddenObjectAndHidingOrDisablingEndsTheEntry) {
    GameObject& hero = Box("Hero", {0, 0, 0});
    Body(hero, false, true);
    auto& heroProbe = hero.AddComponent<TriggerProbe>();
    auto& disabledProbe = hero.AddComponent<TriggerProbe>();
    disabledProbe.SetEnabled(false);
    GameObject& coin = Box("Coin", {0.5f, 0, 0}, true);
    auto& hide = coin.AddComponent<HideOnEnter>();
    auto& afterHide = coin.AddComponent<TriggerProbe>();

    FixedFrames(1);
    EXPECT_EQ(hide.heard, 1);
    EXPECT_TRUE(afterHide.heard.empty());  // its object went away during delivery
    EXPECT_EQ(heroProbe.heard, (std::vector<std::string>{"Coin"}));
    EXPECT_TRUE(disabledProbe.heard.empty());

    coin.SetActive(true);  // back while still overlapping: a new entry
    FixedFrames(1);
    EXPECT_EQ(hide.heard, 2);
    EXPECT_EQ(heroProbe.heard.size(), 2u);

    // With the hiding component off, the coin stays active from here on. Its collider is disabled
    // before the next step, so activating the object alone must not count as an entry.
    coin.GetComponent<HideOnEnter>()->SetEnabled(false);
    coin.SetActive(true);
    coin.GetComponent<BoxCollider>()->SetEnabled(false);
    FixedFrames(2);
    EXPECT_EQ(heroProbe.heard.size(), 2u);  // a disabled collider takes no part
    coin.GetComponent<BoxCollider>()->SetEnabled(true);
    FixedFrames(1);
    EXPECT_EQ(heroProbe.heard.size(), 3u);
    EXPECT_EQ(afterHide.heard, (std::vector<std::string>{"Hero"}));
}

TEST_F(PhysicsTest, AFallingBodyEntersATriggerBelowItAndACloneEntersOnItsOwn) {
    GameObject& ground = Box("Ground", {0, -2, 0}, true, {10, 1});
    auto& heardByGround = ground.AddComponent<TriggerProbe>().heard;
    GameObject& coin = Box("Coin", {0, 0, 0}, false, {0.2f, 0.2f});
    Body(coin, true);
    FixedFrames(20);  // 0.4 s of free fall covers 0.78 units: still above the trigger's top at -1.5
    EXPECT_TRUE(heardByGround.empty());
    // Ten more steps make 0.6 s and about 1.76 units (0.78 times 2.25), more than the 1.4 the
    // coin's lower edge needs to reach the trigger.
    FixedFrames(10);
    EXPECT_EQ(heardByGround, (std::vector<std::string>{"Coin"}));

    GameObject& copy = scene().Instantiate(coin);
    // Still inside the ground, which spans x -5 to 5. The original is overlapping too and must not
    // be reported again when the clone enters.
    copy.transform().SetPosition({3, -2, 0});
    FixedFrames(1);
    EXPECT_EQ(heardByGround, (std::vector<std::string>{"Coin", "Coin(Clone)"}));
}

}  // namespace
}  // namespace wk::test
