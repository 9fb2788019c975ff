// Synthetic SDL events need SDL's event structs; only this test includes an SDL header.
#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "input/input_fixture.h"
#include "platform/backend/sdl/sdl_input.h"

namespace wk::test {
namespace {
using Kind = InputEvent::Kind;

// Doubling maps this window onto a 720x1280 canvas, so a finger at the far corner (1, 1) must come
// out as {720, 1280}.
constexpr Vector2 kWindow{360, 640};  // a half-size window: canvas = window * 2
Vector2 ToCanvas(float x, float y) { return {x * 2, y * 2}; }

// Fields not set here stay zero through the value initialisation, so each builder's event differs
// from a blank one only in what its test is about.
SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}
// `which` names the mouse device: 0 stands for a real mouse here, while SDL_TOUCH_MOUSEID marks
// mouse events that SDL makes out of touches.
SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}
SDL_Event Motion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}
// SDL gives finger positions as fractions of the window, not pixels. With kWindow, (0.5, 0.25) is
// window pixel (180, 160) and canvas pixel (360, 320).
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}
SDL_Event OfType(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// Runs the events in order as one sequence and gathers the results in one list. Order matters,
// since a motion or lift has to find the number that its press was given earlier.
std::vector<InputEvent> Translate(const std::vector<SDL_Event>& events) {
    std::vector<InputEvent> out;
    for (const SDL_Event& e : events) TranslateSdlEvent(e, kWindow, ToCanvas, out);
    return out;
}

// The mouse and the fingers draw from one pool of touch numbers. The mouse takes 0, finger 77
// takes 1 and finger 78 takes 2. Once 77 and the mouse have lifted, 0 and 1 are free while 78
// still holds 2, so finger 79 gets 0. The right button and the second lift of 78 add nothing.
TEST(SdlInputTest, MouseAndFingersBecomeNumberedTouchesInCanvasPixels) {
    const std::vector<InputEvent> out = Translate({
        Motion(5, 5),  // no button held: nothing
        Button(SDL_MOUSEBUTTONDOWN, 10, 20), Motion(11, 21),
        Motion(12, 22, SDL_TOUCH_MOUSEID),  // made up from a touch: skipped
        Button(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT),
        Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f),  // the mouse holds 0
        Finger(SDL_FINGERDOWN, 78, 1.f, 1.f), Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f),
        Finger(SDL_FINGERUP, 77, 0.5f, 0.5f), Button(SDL_MOUSEBUTTONUP, 11, 21),
        Finger(SDL_FINGERDOWN, 79, 0.f, 0.f),  // the lowest free number again
        Finger(SDL_FINGERUP, 79, 0.f, 0.f), Finger(SDL_FINGERUP, 78, 1.f, 1.f),
        Finger(SDL_FINGERUP, 78, 1.f, 1.f),  // already lifted: nothing
    });
    // The list is compared whole and in order, so an extra event from an input that should be
    // skipped fails the test just as a missing one does.
    const std::vector<InputEvent> expected = {
        InputEvent::Finger(Kind::Down, 0, {20, 40}),   InputEvent::Finger(Kind::Move, 0, {22, 42}),
        InputEvent::Finger(Kind::Down, 1, {360, 320}), InputEvent::Finger(Kind::Down, 2, {720, 1280}),
        InputEvent::Finger(Kind::Move, 1, {360, 640}), InputEvent::Finger(Kind::Up, 1, {360, 640}),
        InputEvent::Finger(Kind::Up, 0, {22, 42}),     InputEvent::Finger(Kind::Down, 0, {0, 0}),
        InputEvent::Finger(Kind::Up, 0, {0, 0}),       InputEvent::Finger(Kind::Up, 2, {720, 1280}),
    };
    EXPECT_EQ(out, expected);
}

// Sixteen events go in and thirteen come out: the repeated Escape press, the left Shift and the
// window move produce nothing.
TEST(SdlInputTest, KeysAndApplicationEventsTranslateByName) {
    const std::vector<InputEvent> out = Translate({
        Key(SDL_KEYDOWN, SDLK_ESCAPE),
        Key(SDL_KEYDOWN, SDLK_ESCAPE, 1),
        Key(SDL_KEYUP, SDLK_ESCAPE),
        Key(SDL_KEYDOWN, SDLK_AC_BACK),
        Key(SDL_KEYDOWN, SDLK_q),
        Key(SDL_KEYDOWN, SDLK_0),
        Key(SDL_KEYDOWN, SDLK_9),
        Key(SDL_KEYDOWN, SDLK_F12),
        Key(SDL_KEYDOWN, SDLK_TAB),
        Key(SDL_KEYDOWN, SDLK_LSHIFT),
        Window(SDL_WINDOWEVENT_MINIMIZED),
        Window(SDL_WINDOWEVENT_RESTORED),
        Window(SDL_WINDOWEVENT_MOVED),
        OfType(SDL_APP_WILLENTERBACKGROUND),
        OfType(SDL_APP_DIDENTERFOREGROUND),
        OfType(SDL_QUIT),
    });
    // Minimizing the window and the app going to the background give the same signal, and so do
    // their opposites. That is why the Background and Foreground pair appears twice.
    const std::vector<InputEvent> expected = {
        InputEvent::Named(Kind::KeyDown, "Escape"),
        InputEvent::Named(Kind::KeyUp, "Escape"),
        InputEvent::Named(Kind::KeyDown, "Back"),
        InputEvent::Named(Kind::KeyDown, "Q"),
        InputEvent::Named(Kind::KeyDown, "0"),
        InputEvent::Named(Kind::KeyDown, "9"),
        InputEvent::Named(Kind::KeyDown, "F12"),
        InputEvent::Named(Kind::KeyDown, "Tab"),
        InputEvent::Signal(Kind::Background),
        InputEvent::Signal(Kind::Foreground),
        InputEvent::Signal(Kind::Background),
        InputEvent::Signal(Kind::Foreground),
        InputEvent::Signal(Kind::Quit),
    };
    EXPECT_EQ(out, expected);
}

// Goes one step further than the tests above: the translated events are fed through a frame, and
// the check is on the state that game code reads.
TEST_F(InputTest, EscapeAndTheAndroidBackKeyAreBothTheBackKey) {
    for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        std::vector<InputEvent> events;
        ASSERT_TRUE(TranslateSdlEvent(Key(SDL_KEYDOWN, key), kWindow, ToCanvas, events));
        Frame(events);
        EXPECT_TRUE(Input::backKeyDown()) << key;
        // Translation appends to the list, so without this the key press would be sent again along
        // with the release.
        events.clear();
        TranslateSdlEvent(Key(SDL_KEYUP, key), kWindow, ToCanvas, events);
        Frame(events);
        EXPECT_FALSE(Input::backKeyDown()) << key;
    }
}

}  // namespace
}  // namespace wk::test
