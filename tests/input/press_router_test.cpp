/*
 * Checks which object hears a press when several lie under the finger. Touches from Input reach
 * PressRouter, which asks its hit sources and, for the world, each camera and the colliders it
 * sees; the chosen object's Pressable notes the calls it gets. The tests then compare those notes,
 * covering distance, press priority, source priority, camera depth and objects that vanish while
 * held.
 */
#include <gtest/gtest.h>

#include "input/input_fixture.h"
#include "platform/core/game_object.h"
#include "platform/input/press_router.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/render/camera.h"

namespace wk::test {
namespace {

// Wants presses and writes down what it heard ("down"/"up").
class Pressable final : public ComponentT<Pressable> {
public:
    std::vector<std::string> heard;
    // At equal priority the nearer object wins, so tests that leave this at 0 are decided by
    // distance.
    int priority = 0;
    bool WantsPress() const override { return true; }
    int PressPriority() const override { return priority; }
    void OnPress(bool isDown) override { heard.push_back(isDown ? "down" : "up"); }
};

// A UI layer that covers the top half of the canvas.
class TopHalfSource final : public PressHitSource {
public:
    // This ranks the whole source against the router's other sources and has nothing to do with a
    // component's PressPriority.
    explicit TopHalfSource(GameObject& widget) : widget_(widget) { priority = 10; }
    // Canvas y grows downwards over a height of 1280, so values below 640 are the upper half.
    // Returning null passes the point on to the next source.
    GameObject* HitTest(Vector2 canvas) override { return canvas.y < 640 ? &widget_ : nullptr; }

private:
    GameObject& widget_;
};

// The base fixture has already added Input, so physics and the router join after it and work on
// the touches of the same frame.
class PressRouterTest : public InputTest {
protected:
    PressRouterTest() {
        engine.AddSystem(std::make_unique<PhysicsSystem>(scene()));
        router = &engine.AddSystem(std::make_unique<PressRouter>(scene()));
        scene().CreateObject("Camera").AddComponent<Camera>().orthographicSize = 640;  // 1 unit per pixel
    }
    // An object centred at a canvas point (the camera sits at the origin), 100 px square.
    GameObject& At(const char* name, Vector2 canvas, float z, bool pressable) {
        GameObject& go = scene().CreateObject(name);
        // Moves the origin from the canvas corner to its centre and flips y: canvas (360, 900)
        // becomes world (0, -260). A lower z is nearer to the viewer.
        go.transform().SetPosition({canvas.x - 360, 640 - canvas.y, z});
        go.AddComponent<BoxCollider>().size = {100, 100};
        if (pressable) go.AddComponent<Pressable>();
        return go;
    }
    // The object must have been made pressable, as the component is dereferenced unchecked.
    static std::vector<std::string>& Heard(GameObject& go) { return go.GetComponent<Pressable>()->heard; }

    PressRouter* router = nullptr;
};

TEST_F(PressRouterTest, ThePressGoesToTheTopmostPressableAndItsReleaseFollowsTheFinger) {
    GameObject& back = At("Back", {360, 900}, 0, true);
    GameObject& front = At("Front", {380, 900}, -1, true);
    At("Hero", {360, 900}, -5, false);  // on top, but presses pass through it
    // The point (365, 905) lies inside all three squares: Back spans 310 to 410 across and Front
    // 330 to 430. Front wins over Back by its z of -1.
    Frame({Down(0, 365, 905)});
    EXPECT_EQ(Heard(front), (std::vector<std::string>{"down"}));
    EXPECT_TRUE(Heard(back).empty());
    Frame({Move(0, 600, 1200)});
    Frame({Up(0, 600, 1200)});  // lifted far away: the pressed object still hears it
    EXPECT_EQ(Heard(front), (std::vector<std::string>{"down", "up"}));
    EXPECT_TRUE(Heard(back).empty());
    Frame({Down(1, 100, 100)});  // nothing there
    Frame({Up(1, 100, 100)});
    // Finger 1 pressed nothing, so its release goes to nobody, and Front still has just its own
    // two calls.
    EXPECT_EQ(Heard(front).size(), 2u);
}

TEST_F(PressRouterTest, AHigherPriorityBehindTakesThePressFromANearerOne) {
    GameObject& chest = At("Chest", {360, 900}, 0, true);
    GameObject& walker = At("Walker", {370, 900}, -2, true);  // nearer, and only shows its health when pressed
    // Priority is compared before distance, so the chest at z 0 beats the walker at z -2.
    chest.GetComponent<Pressable>()->priority = 1;
    Frame({Down(0, 365, 905)});
    Frame({Up(0, 365, 905)});
    EXPECT_EQ(Heard(chest), (std::vector<std::string>{"down", "up"}));
    EXPECT_TRUE(Heard(walker).empty());
    walker.GetComponent<Pressable>()->priority = 2;  // now flying: the juggle comes first
    Frame({Down(0, 365, 905)});
    EXPECT_EQ(Heard(walker), (std::vector<std::string>{"down"}));
    // The chest keeps the two calls from the first press; the second one must not reach it as
    // well.
    EXPECT_EQ(Heard(chest).size(), 2u);
}

TEST_F(PressRouterTest, AReleaseSkipsObjectsThatWereHiddenOrDestroyed) {
    GameObject& hidden = At("Hidden", {200, 900}, 0, true);
    GameObject& doomed = At("Doomed", {500, 900}, 0, true);
    // Two fingers hold two objects at once, so the router has to remember a target for each
    // finger.
    Frame({Down(0, 200, 900), Down(1, 500, 900)});
    EXPECT_EQ(Heard(doomed), (std::vector<std::string>{"down"}));
    hidden.SetActive(false);
    scene().Destroy(doomed);
    Frame();  // the destruction happens at the end of this frame
    Frame({Up(0, 200, 900), Up(1, 500, 900)});
    // Shown again after the finger has lifted, the object must not get the skipped release late.
    // The destroyed one is not looked at any more, because its reference is no longer valid.
    hidden.SetActive(true);
    Frame();
    EXPECT_EQ(Heard(hidden), (std::vector<std::string>{"down"}));
}

TEST_F(PressRouterTest, AHigherPrioritySourceWinsWhereItHitsAndTheWorldGetsTheRest) {
    // The widget has no collider, so it can be hit through the added source and not through the
    // world.
    GameObject& widget = scene().CreateObject("Button");
    widget.AddComponent<Pressable>();
    router->AddSource(std::make_unique<TopHalfSource>(widget));
    GameObject& low = At("Low", {360, 900}, 0, true);
    GameObject& high = At("High", {360, 300}, 0, true);
    // The first finger is at y 300, where the source answers with the widget and High underneath
    // hears nothing. The second is at y 900, where the source returns null and the world finds
    // Low.
    Frame({Down(0, 360, 300), Down(1, 360, 900)});
    EXPECT_EQ(Heard(widget), (std::vector<std::string>{"down"}));
    EXPECT_TRUE(Heard(high).empty());
    EXPECT_EQ(Heard(low), (std::vector<std::string>{"down"}));
}

TEST_F(PressRouterTest, CamerasOfHigherDepthAreAskedFirst) {
    GameObject& overlay = scene().CreateObject("OverlayCamera");
    // The overlay camera looks at x 1000 while the main one looks at x 0. The canvas centre
    // therefore means Panel to one and World to the other, and a single touch has a candidate in
    // both.
    overlay.transform().SetPosition({1000, 0, 0});
    Camera& top = overlay.AddComponent<Camera>();
    top.orthographicSize = 640;
    top.depth = 5;
    // Bit 5 selects layer 5, the layer Panel is put on, so this camera sees nothing but the
    // panel's layer.
    top.cullingMask = 1u << 5;
    // World has the nearer z of the two, which leaves camera depth as the reason for Panel to win.
    GameObject& world = At("World", {360, 640}, -9, true);
    GameObject& panel = scene().CreateObject("Panel");
    panel.layer = 5;
    panel.transform().SetPosition({1000, 0, 0});
    panel.AddComponent<BoxCollider>().size = {100, 100};
    panel.AddComponent<Pressable>();
    Frame({Down(0, 360, 640)});
    EXPECT_EQ(Heard(panel), (std::vector<std::string>{"down"}));
    EXPECT_TRUE(Heard(world).empty());
    Frame({Up(0, 360, 640)});
    EXPECT_EQ(Heard(panel), (std::vector<std::string>{"down", "up"}));
}

}  // namespace
}  // namespace wk::test
