// Presses through the press router: UI widgets first, world colliders only where no widget is hit.
#include <gtest/gtest.h>

#include "input/input_fixture.h"
#include "platform/core/game_object.h"
#include "platform/input/press_router.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_press_source.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"

namespace wk::test {
namespace {

// Counts presses that reach its object. A release adds 0, so a full tap counts once, and
// WantsPress must return true for it to be a press target.
class Heard final : public ComponentT<Heard> {
public:
    int downs = 0;
    bool WantsPress() const override { return true; }
    void OnPress(bool isDown) override { downs += isDown; }
};

class UiPressRoutingTest : public InputTest {
protected:
    UiPressRoutingTest() {
        engine.AddSystem(std::make_unique<PhysicsSystem>(scene()));
        engine.AddSystem(std::make_unique<PressRouter>(scene())).AddSource(std::make_unique<UiPressSource>());
        Camera& world = scene().CreateObject("Main Camera").AddComponent<Camera>();
        // Leaves the UI layer out of the world camera's mask.
        world.cullingMask = ~(1u << UiRoot::kLayer);
        ui = &Ui::CreateRoot(scene());
    }
    Transform* ui = nullptr;
};

TEST_F(UiPressRoutingTest, AWidgetOverAColliderTakesThePressAndTheColliderGetsTheRest) {
    // A monster at the canvas centre, 200 px square, and a button over its left half.
    GameObject& monster = scene().CreateObject("Monster");
    monster.AddComponent<BoxCollider>().size = {200, 200};
    Heard& monsterHeard = monster.AddComponent<Heard>();
    // Spans canvas x 185 to 335, and the monster 260 to 460. So x = 300 lies in both and x = 420
    // on the monster alone.
    UiSprite& button = Ui::MakeSprite(*ui, "SkillButton", {-100, 0}, "button", {150, 150});
    Heard& buttonHeard = button.gameObject().AddComponent<Heard>();

    // Down and up go in separate frames, so the first tap is finished before the next one starts.
    Frame({Down(0, 300, 640)});
    Frame({Up(0, 300, 640)});
    EXPECT_EQ(buttonHeard.downs, 1);
    EXPECT_EQ(monsterHeard.downs, 0);
    Frame({Down(0, 420, 640)});
    Frame({Up(0, 420, 640)});
    EXPECT_EQ(buttonHeard.downs, 1);
    EXPECT_EQ(monsterHeard.downs, 1);
    button.gameObject().SetActive(false);
    // The same point as the first tap, which the button took. With the button hidden it adds the
    // monster's second press.
    Frame({Down(0, 300, 640)});
    EXPECT_EQ(monsterHeard.downs, 2) << "a hidden widget lets the press through";
}

}  // namespace
}  // namespace wk::test
