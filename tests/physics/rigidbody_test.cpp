/*
 * Steps bodies a fixed number of times and compares velocity and position with values worked out
 * by hand. The parameterized cases cover one dynamic step under gravity, force and drag, and later
 * tests cover kinematic bodies and game code that moves a body between steps. The last part runs a
 * random pile twice from the same seed and compares the recorded positions as raw bytes, which
 * needs the global clock and random state reset before each run.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "physics/physics_fixture.h"
#include "platform/core/random.h"

namespace wk::test {
namespace {

// Inputs of one motion case; the expected result is computed in the test. Some cases carry a z
// velocity or z force, which must have no effect on the body.
struct MotionCase {
    const char* name;
    bool useGravity;
    // Set globally even when useGravity is false, to show that such a body ignores it.
    Vector2 gravity;
    Vector3 startVelocity;
    Vector3 force;
    float mass;
    float drag;
};

class RigidbodyMotionTest : public PhysicsTest, public ::testing::WithParamInterface<MotionCase> {};

// One step: v1 = (v0 + dt * (g + F / m)) / (1 + dt * drag), then x1 = x0 + dt * v1; the force does not repeat.
TEST_P(RigidbodyMotionTest, OneStepFollowsGravityForceAndDrag) {
    const MotionCase& c = GetParam();
    Physics::gravity = c.gravity;
    GameObject& go = scene().CreateObject("Body");
    go.transform().SetPosition({1, 2, -3});
    Rigidbody& rb = Body(go, c.useGravity);
    rb.mass = c.mass;
    rb.drag = c.drag;
    rb.SetVelocity(c.startVelocity);
    rb.AddForce(c.force);
    FixedFrames(1);

    const Vector2 g = c.useGravity ? c.gravity : Vector2{};
    // Dividing keeps the factor between 0 and 1 for any drag from zero up, so drag slows a body
    // but never reverses it. With a step of 0.02 and drag 3 it is 1 / 1.06, and a speed of 5
    // becomes about 4.72.
    const float damp = 1.f / (1.f + kStep * c.drag);
    const Vector2 v1{(c.startVelocity.x + kStep * (g.x + c.force.x / c.mass)) * damp,
                     (c.startVelocity.y + kStep * (g.y + c.force.y / c.mass)) * damp};
    EXPECT_NEAR(rb.velocity().x, v1.x, 1e-5f);
    EXPECT_NEAR(rb.velocity().y, v1.y, 1e-5f);
    EXPECT_EQ(rb.velocity().z, 0.f);
    EXPECT_NEAR(go.transform().position().x, 1 + kStep * v1.x, 1e-5f);
    EXPECT_NEAR(go.transform().position().y, 2 + kStep * v1.y, 1e-5f);
    EXPECT_EQ(go.transform().position().z, -3.f);

    FixedFrames(1);
    // Leaves the force out, because it acted in the first step only. In the knockback case vy goes
    // from 0.6 / 1.02 = 0.588 to (0.588 - 0.4) / 1.02 = 0.185; a force that stayed would have
    // raised it.
    const float v2y = (v1.y + kStep * g.y) * damp;
    EXPECT_NEAR(rb.velocity().y, v2y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RigidbodyMotionTest,
    ::testing::Values(MotionCase{"GravityPulls", true, Physics::kDefaultGravity, {}, {}, 1, 0},
                      MotionCase{"GravityOffKeepsVelocity", false, Physics::kDefaultGravity, {2, 1, 7}, {}, 1, 0},
                      MotionCase{"ForceOverMass", false, Physics::kDefaultGravity, {}, {30, 250, 9}, 2, 0},
                      MotionCase{"DragDamps", false, Physics::kDefaultGravity, {5, -1, 0}, {}, 1, 3},
                      MotionCase{"KnockbackWithDragAndChangedGravity", true, {0, -20}, {}, {5, 50, 0}, 1, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PhysicsTest, KinematicBodiesIgnoreGravityAndForcesButFollowVelocityAndGameCode) {
    GameObject& go = scene().CreateObject("Hero");
    Rigidbody& rb = Body(go, true, true);
    rb.AddForce({100, 100, 0});
    FixedFrames(3);
    EXPECT_EQ(go.transform().position(), (Vector3{0, 0, 0}));
    rb.SetVelocity({1, 0, 0});
    FixedFrames(1);
    EXPECT_NEAR(go.transform().position().x, kStep, 1e-6f);
    go.transform().SetPosition({-4, 1, 0});
    // With zero velocity the step must leave the place set by game code exactly as it is, hence
    // the comparison without tolerance.
    rb.SetVelocity({});
    FixedFrames(1);
    EXPECT_EQ(go.transform().position(), (Vector3{-4, 1, 0}));
}

// The parent's scale of 0.5 separates world from local units: a world move of one step's length
// must appear doubled in the local position. The later shift by game code must change x alone and
// keep both the velocity and the height already gained.
TEST_F(PhysicsTest, GameCodeMovesADynamicBodyUnderAParentAndTheBodyGoesOnFromThere) {
    GameObject& root = scene().CreateObject("Root");
    root.transform().SetPosition({10, 0, 0});
    root.transform().SetLocalScale({0.5f, 0.5f, 1});
    GameObject& go = scene().CreateObject("Monster", &root.transform());
    Rigidbody& rb = Body(go, false);
    rb.SetVelocity({0, 1, 0});
    FixedFrames(1);
    EXPECT_NEAR(go.transform().position().y, kStep, 1e-6f);
    EXPECT_NEAR(go.transform().localPosition().y, 2 * kStep, 1e-5f);  // written back through the parent
    go.transform().Translate({-1, 0, 0});
    FixedFrames(1);
    EXPECT_NEAR(go.transform().position().x, 9, 1e-5f);
    EXPECT_NEAR(go.transform().position().y, 2 * kStep, 1e-5f);
    EXPECT_EQ(rb.velocity(), (Vector3{0, 1, 0}));
}

// A pile of solid boxes thrown onto a floor, positions recorded bit for bit.
std::vector<float> RunPile() {
    // Clock and random generator are global and outlive the engine below. Without both resets the
    // second run would start from whatever the first one left.
    Time::Reset();
    Random::InitState(7);
    Engine engine;
    engine.AddSystem(std::make_unique<PhysicsSystem>(engine.scene()));
    GameObject& floor = engine.scene().CreateObject("Floor");
    floor.transform().SetPosition({0, -3, 0});
    // The floor's top is at -2.5, so a box of height 0.5 rests with its centre near -2.25, above
    // the -3 that the test checks.
    floor.AddComponent<BoxCollider>().size = {20, 1};
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 12; ++i) {
        GameObject& go = engine.scene().CreateObject("Box");
        // Braced lists are evaluated left to right, so the random numbers are drawn in a fixed
        // order.
        go.transform().SetPosition({Random::Range(-2.f, 2.f), Random::Range(0.f, 4.f), 0});
        go.AddComponent<BoxCollider>().size = {0.5f, 0.5f};
        auto& rb = go.AddComponent<Rigidbody>();
        rb.drag = Random::Range(0.f, 2.f);
        rb.AddForce({Random::Range(-100.f, 100.f), Random::Range(100.f, 300.f), 0});
        boxes.push_back(&go);
    }
    engine.scene().CreateObject("Sensor").AddComponent<BoxCollider>().isTrigger = true;
    std::vector<float> trace;
    for (int frame = 0; frame < 120; ++frame) {
        engine.Frame(1.f / 60.f);
        for (GameObject* go : boxes) {
            trace.push_back(go->transform().position().x);
            trace.push_back(go->transform().position().y);
        }
    }
    return trace;
}

TEST(PhysicsDeterminismTest, TheSameSceneGivesTheSamePositionsBitForBit) {
    const std::vector<float> first = RunPile();
    const std::vector<float> second = RunPile();
    ASSERT_EQ(first.size(), second.size());
    // Compares bits, so even 0 and -0 would count as different. The sizes are asserted first
    // because memcmp reads the first run's length from both buffers.
    EXPECT_EQ(0, std::memcmp(first.data(), second.data(), first.size() * sizeof(float)));
    EXPECT_GT(first.back(), -3.f);  // resting on the floor, not fallen through
}

}  // namespace
}  // namespace wk::test
