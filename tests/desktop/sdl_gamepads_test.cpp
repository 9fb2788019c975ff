// SDL's virtual joystick stands in for a controller: plugged in it is opened, its buttons, triggers and stick
// become the named keys the game reads, the device's vibration rumbles it, and unplugged it is closed.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/backend/sdl/sdl_gamepads.h"
#include "platform/device/device.h"
#include "support/temp_folder.h"

namespace wk::test {
namespace {

int rumbles = 0;

int CountRumble(void*, Uint16 low, Uint16 high) {
    if (low > 0 && high > 0) ++rumbles;
    return 0;
}

class VirtualController : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        pads_ = std::make_unique<SdlGamepads>(folder_.Path().string());
    }
    void TearDown() override {
        pads_.reset();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // Lets SDL deliver what changed, and hands every event to the backend.
    std::vector<InputEvent> Pump() {
        std::vector<InputEvent> out;
        SDL_Event e;
        SDL_PumpEvents();
        while (SDL_PollEvent(&e)) pads_->Translate(e, out);
        return out;
    }
    static std::vector<InputEvent> Keys(std::initializer_list<std::pair<InputEvent::Kind, const char*>> keys) {
        std::vector<InputEvent> out;
        for (const auto& [kind, name] : keys) out.push_back(InputEvent::Named(kind, name));
        return out;
    }

    TempFolder folder_;
    std::unique_ptr<SdlGamepads> pads_;
};

TEST_F(VirtualController, HotPlugButtonsAxesAndRumble) {
    using Kind = InputEvent::Kind;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Wendelkin test pad";
    desc.Rumble = CountRumble;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    Pump();
    ASSERT_EQ(pads_->count(), 1);
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr);

    const struct {
        int button;
        const char* key;
    } buttons[] = {{SDL_CONTROLLER_BUTTON_A, "PadA"},
                   {SDL_CONTROLLER_BUTTON_B, "PadB"},
                   {SDL_CONTROLLER_BUTTON_START, "PadStart"},
                   {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "PadDown"}};
    for (const auto& b : buttons) {
        SDL_JoystickSetVirtualButton(stick, b.button, SDL_PRESSED);
        EXPECT_EQ(Pump(), Keys({{Kind::KeyDown, b.key}})) << b.key;
        SDL_JoystickSetVirtualButton(stick, b.button, SDL_RELEASED);
        EXPECT_EQ(Pump(), Keys({{Kind::KeyUp, b.key}})) << b.key;
    }

    // A trigger pulled holds its key; half way back does not let go, a real release does. (The virtual joystick's
    // full axis range is the trigger's travel: its middle is the trigger half pulled.)
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    EXPECT_EQ(Pump(), Keys({{Kind::KeyDown, "PadRightTrigger"}}));
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    EXPECT_TRUE(Pump().empty());
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
    EXPECT_EQ(Pump(), Keys({{Kind::KeyUp, "PadRightTrigger"}}));
    // The stick pushed up, then straight across to the other side: up lets go, then down holds.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -30000);
    EXPECT_EQ(Pump(), Keys({{Kind::KeyDown, "PadUp"}}));
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, 30000);
    EXPECT_EQ(Pump(), Keys({{Kind::KeyUp, "PadUp"}, {Kind::KeyDown, "PadDown"}}));

    rumbles = 0;
    Device::Vibrate();
    EXPECT_EQ(rumbles, 1);

    SDL_JoystickClose(stick);
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
    Pump();
    EXPECT_EQ(pads_->count(), 0);
    // Nothing left to rumble: the vibration moves nothing and fails nothing.
    Device::Vibrate();
    EXPECT_EQ(rumbles, 1);
}

}  // namespace
}  // namespace wk::test
