// The touch listener's messages for swipes, lifts and second fingers, driven through the input as a phone would.
#include <string>
#include <vector>

#include "combat/touch_listener.h"
#include "core/engine_fixture.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/render/camera.h"

namespace wk::test {
namespace {

// Writes down every message its object hears.
class MessageProbe final : public ComponentT<MessageProbe> {
public:
    std::vector<std::string> heard;
    bool OnMessage(std::string_view name) override {
        // Keeps a copy of the name, so the list stays valid after the call that sent it.
        heard.emplace_back(name);
        return true;
    }
};

class TouchListenerTest : public EngineTest {
protected:
    // A camera of one world unit per canvas pixel, centred on the world origin (canvas 360, 640).
    TouchListenerTest() {
        input = &engine.AddSystem(std::make_unique<Input>(engine));
        engine.AddSystem(std::make_unique<PhysicsSystem>(scene()));
        GameObject& cam = scene().CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().SetLocalPosition({0, 0, -10});
        cam.AddComponent<Camera>();
        listener = &cam.AddComponent<TouchListener>();
        listener->colliderMode = TouchListener::ColliderMode::Collider2D;
        // With one world unit per pixel, the chest at world (0, 0) appears at canvas (360, 640)
        // and the decoration at (560, 640).
        chest = &Target("Chest", {0, 0});
        deco = &Target("Deco", {200, 0});
        Step();
    }

    MessageProbe& Target(const char* name, Vector2 at) {
        GameObject& o = scene().CreateObject(name);
        o.transform().SetLocalPosition({at.x, at.y, 0});
        // Reaches 50 to each side of the centre, so the chest covers canvas x 310 to 410 and
        // leaves a gap before the decoration's 510.
        o.AddComponent<BoxCollider>().size = {100, 100};
        return o.AddComponent<MessageProbe>();
    }

    // One input event, then one frame.
    void Do(InputEvent::Kind kind, int finger, Vector2 canvas) {
        // One event per frame keeps the order of the messages tied to the order of the events.
        input->Queue(InputEvent::Finger(kind, finger, canvas));
        Step();
    }

    static constexpr Vector2 kOnChest{360, 640}, kOnDeco{560, 640}, kEmpty{100, 900};
    Input* input = nullptr;
    TouchListener* listener = nullptr;
    MessageProbe* chest = nullptr;
    MessageProbe* deco = nullptr;
};

using Kind = InputEvent::Kind;
using Heard = std::vector<std::string>;

TEST_F(TouchListenerTest, ASwipeFromEmptyGroundEntersEachObjectOnceAndNeverDragsIt) {
    Do(Kind::Down, 0, kEmpty);
    Do(Kind::Move, 0, kOnChest);
    // Only 10 pixels off the centre and still on the chest, so this sends Over and not a second
    // Enter.
    Do(Kind::Move, 0, {370, 650});
    // Jumps straight from one object to the other: the chest gets its Exit and the decoration its
    // Enter from this one move.
    Do(Kind::Move, 0, kOnDeco);
    Do(Kind::Move, 0, kEmpty);
    Do(Kind::Up, 0, kEmpty);
    EXPECT_EQ(chest->heard, (Heard{"OnTouchEnter", "OnTouchOver", "OnTouchExit"}));
    EXPECT_EQ(deco->heard, (Heard{"OnTouchEnter", "OnTouchExit"}));
}

TEST_F(TouchListenerTest, AFingerDownOnAChestAndLiftedElsewhereSendsUpButNotUpAsButton) {
    Do(Kind::Down, 0, kOnChest);
    Step();  // resting on it
    // The chest was pressed first, so it still gets a Drag though the finger has left it, along
    // with its Exit. The lift then sends Up wherever it happens.
    Do(Kind::Move, 0, kEmpty);
    Do(Kind::Up, 0, kEmpty);
    EXPECT_EQ(chest->heard,
              (Heard{"OnTouchDown", "OnTouchDrag", "OnTouchOver", "OnTouchDrag", "OnTouchExit", "OnTouchUp"}));
    EXPECT_TRUE(listener->trackedObjectList.empty());
}

TEST_F(TouchListenerTest, LiftedOverTheSameObjectItIsAlsoAButtonPress) {
    Do(Kind::Down, 0, kOnChest);
    Do(Kind::Up, 0, {370, 630});
    // The button message comes before Up, and a press that starts on the object sends no Enter.
    EXPECT_EQ(chest->heard, (Heard{"OnTouchDown", "OnTouchUpAsButton", "OnTouchUp"}));
}

TEST_F(TouchListenerTest, AnObjectDestroyedUnderAFingerIsForgottenAndTheFingerHeardNoMore) {
    Do(Kind::Down, 0, kOnChest);
    // From here on chest points to a destroyed object, so the test looks only at the listener's
    // own list.
    scene().Destroy(chest->gameObject());
    Step();
    Do(Kind::Move, 0, kEmpty);
    Do(Kind::Up, 0, kEmpty);
    ASSERT_EQ(listener->trackedObjectList.size(), 0u);
}

TEST_F(TouchListenerTest, ASecondFingerOnATrackedObjectIsNotTracked) {
    Do(Kind::Down, 0, kOnChest);
    Do(Kind::Down, 1, kOnChest);
    // The second finger adds no entry; the object stays bound to the first finger.
    EXPECT_EQ(listener->trackedObjectList.size(), 1u);
    // Cleared so that the next check sees the messages of a single frame.
    chest->heard.clear();
    Do(Kind::Up, 1, kOnChest);
    EXPECT_EQ(chest->heard, (Heard{"OnTouchDrag", "OnTouchOver"})) << "only the first finger, resting, is heard";
    chest->heard.clear();
    Do(Kind::Up, 0, kOnChest);
    EXPECT_EQ(chest->heard, (Heard{"OnTouchUpAsButton", "OnTouchUp"}));
}

TEST_F(TouchListenerTest, WithNoTouchesItOnlyForgetsThePreviousPositions) {
    Do(Kind::Down, 0, kEmpty);
    // A finger on empty ground still has its position remembered, though it holds no object.
    EXPECT_EQ(listener->trackedTouchList.size(), 1u);
    Do(Kind::Up, 0, kEmpty);
    // Runs a frame with no finger down, in which the remembered position is dropped.
    Step();
    EXPECT_TRUE(listener->trackedTouchList.empty());
    EXPECT_TRUE(chest->heard.empty());
    EXPECT_TRUE(deco->heard.empty());
}

}  // namespace
}  // namespace wk::test
