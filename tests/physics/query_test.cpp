/*
 * Checks the point queries of Physics against boxes placed in a scene, with no step run in
 * between. Hits are compared by object name where order matters and by collider pointer where
 * identity does. Cases cover the order of stacked hits, rotated and scaled boxes, layer masks and
 * the way from a screen point to a collider. The last one adds the physics system itself, after
 * its collider exists.
 */
#include <gtest/gtest.h>

#include "physics/physics_fixture.h"
#include "platform/render/camera.h"

namespace wk::test {
namespace {

std::vector<std::string> Names(const std::vector<Collider*>& hits) {
    std::vector<std::string> out;
    for (Collider* c : hits) out.push_back(c->gameObject().name);
    return out;
}

// Lower z comes first, so Front at -2 leads although it is a trigger. The tie at z -1 goes to
// MiddleLater, which was created after Middle.
TEST_F(PhysicsTest, PointQueriesPutTheNearestFirstAndTheLatestCreatedBeforeItsEquals) {
    Box("Back", {0, 0, 0});
    Box("Front", {0.2f, 0, -2}, true);
    Box("Middle", {-0.2f, 0, -1});
    Box("MiddleLater", {0, 0.2f, -1});
    EXPECT_EQ(Names(Physics::OverlapPointAll({0, 0})),
              (std::vector<std::string>{"Front", "MiddleLater", "Middle", "Back"}));
    EXPECT_EQ(Physics::OverlapPoint({0, 0})->gameObject().name, "Front");
    // This point is 0.45 from Front's centre in x, but at least 0.65 from the others.
    EXPECT_EQ(Physics::OverlapPoint({0.65f, 0})->gameObject().name, "Front");
    EXPECT_EQ(Physics::OverlapPoint({5, 5}), nullptr);
}

TEST_F(PhysicsTest, PointQueriesFollowTurnedScaledOffsetBoxesAndSkipWhatTakesNoPart) {
    GameObject& go = scene().CreateObject("Turned");
    go.transform().SetPosition({10, 0, 0});
    go.transform().SetLocalEulerAngles({0, 0, 90});
    go.transform().SetLocalScale({2, 2, 1});
    auto& box = go.AddComponent<BoxCollider>();
    box.size = {2, 1};
    // Scale makes the size 4 by 2 and the centre (2, 0); the quarter turn makes that 2 by 4 around
    // (0, 2), and the position moves it to (10, 2).
    box.center = {1, 0};  // world box: x 9..11, y 0..4
    for (const Vector2 inside : {Vector2{10.9f, 3.9f}, Vector2{9.1f, 0.1f}})
        EXPECT_EQ(Physics::OverlapPoint(inside), &box) << inside.x << "," << inside.y;
    for (const Vector2 outside : {Vector2{11.1f, 2}, Vector2{10, 4.1f}, Vector2{8.9f, 2}, Vector2{10, -0.1f}})
        EXPECT_EQ(Physics::OverlapPoint(outside), nullptr) << outside.x << "," << outside.y;

    go.transform().SetPosition({0, 0, 0});  // moved by game code: queries see it before any step
    EXPECT_EQ(Physics::OverlapPoint({0, 2}), &box);
    box.SetEnabled(false);
    EXPECT_EQ(Physics::OverlapPoint({0, 2}), nullptr);
    box.SetEnabled(true);
    go.SetActive(false);
    EXPECT_EQ(Physics::OverlapPoint({0, 2}), nullptr);
    go.SetActive(true);
    go.layer = 5;
    EXPECT_EQ(Physics::OverlapPoint({0, 2}, ~(1u << 5)), nullptr);
    EXPECT_EQ(Physics::OverlapPoint({0, 2}, 1u << 5), &box);
    scene().Destroy(go);
    scene().EndFrame();
    EXPECT_EQ(Physics::OverlapPoint({0, 2}), nullptr);
}

TEST_F(PhysicsTest, AScreenPointFindsTheColliderUnderItOnLayersTheCameraSees) {
    GameObject& camObject = scene().CreateObject("Camera");
    camObject.transform().SetPosition({100, 0, -10});
    Camera& cam = camObject.AddComponent<Camera>();
    cam.orthographicSize = 1;
    cam.cullingMask = 1u << 3;
    GameObject& seen = Box("Seen", {100.5f, 0.5f, 0}, false, {0.2f, 0.2f});
    seen.layer = 3;
    // One unit nearer than Seen at the same x and y, so only the camera's culling mask keeps it
    // from being the hit.
    GameObject& unseen = Box("Unseen", {100.5f, 0.5f, -1}, false, {0.2f, 0.2f});
    unseen.layer = 4;
    const Vector2 canvas = cam.WorldToScreenPoint({100.5f, 0.5f, 0});
    EXPECT_EQ(Physics::ColliderAtScreenPoint(cam, canvas), seen.GetComponent<Collider>());
    EXPECT_EQ(Physics::ColliderAtScreenPoint(cam, {360, 640}), nullptr);
}

using PhysicsSetupTest = EngineTest;

TEST_F(PhysicsSetupTest, PhysicsAddedAfterTheSceneWasBuiltTakesInItsColliders) {
    GameObject& early = scene().CreateObject("Early");
    early.AddComponent<BoxCollider>();
    engine.AddSystem(std::make_unique<PhysicsSystem>(scene()));
    EXPECT_EQ(Physics::OverlapPoint({0, 0}), early.GetComponent<Collider>());
}

}  // namespace
}  // namespace wk::test
