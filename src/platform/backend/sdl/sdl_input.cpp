#include "platform/backend/sdl/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace wk {
namespace {
using Kind = InputEvent::Kind;
constexpr int kMouseFinger = 0;

// SDL names fingers by device and a 64-bit id; the game wants small numbers, reused once a finger lifts.
class FingerNumbers {
public:
    using Key = std::pair<SDL_TouchID, SDL_FingerID>;

    // A key that is already known keeps its number. Otherwise the search goes up from 0, passing
    // over numbers in use and also 0 while the mouse holds it. With the mouse held and one touch
    // on 1, the next touch gets 2.
    int Take(Key key) {
        if (const auto known = Find(key)) return *known;
        int number = 0;
        while ((mouseHeld && number == kMouseFinger) || InUse(number)) ++number;
        numbers_.emplace_back(key, number);
        return number;
    }
    std::optional<int> Find(Key key) const {
        const auto it = std::find_if(numbers_.begin(), numbers_.end(), [&](const auto& e) { return e.first == key; });
        return it == numbers_.end() ? std::nullopt : std::optional<int>(it->second);
    }
    void Release(Key key) {
        std::erase_if(numbers_, [&](const auto& e) { return e.first == key; });
    }

    // Set by FromMouse on each left press and release. It keeps Take from giving out finger 0 and
    // tells a drag from mere hovering.
    bool mouseHeld = false;

private:
    bool InUse(int number) const {
        return std::any_of(numbers_.begin(), numbers_.end(), [&](const auto& e) { return e.second == number; });
    }
    std::vector<std::pair<Key, int>> numbers_;
};

// One object for the whole process, made on first use; the numbers must outlast a single call
// because a finger's press, moves and lift come as separate events.
FingerNumbers& Fingers() {
    static FingerNumbers fingers;
    return fingers;
}

std::optional<std::string> KeyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
            return "Escape";
        case SDLK_AC_BACK:
            return "Back";
        case SDLK_TAB:
            return "Tab";
        case SDLK_RETURN:
            return "Return";
        case SDLK_SPACE:
            return "Space";
        case SDLK_KP_ENTER:
            return "Return";
        case SDLK_UP:
            return "Up";
        case SDLK_DOWN:
            return "Down";
        case SDLK_LEFT:
            return "Left";
        case SDLK_RIGHT:
            return "Right";
        default:
            break;
    }
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>(key));
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>(key - SDLK_a + 'A'));
    if (key >= SDLK_F1 && key <= SDLK_F12) return "F" + std::to_string(key - SDLK_F1 + 1);
    return std::nullopt;
}

bool FromMouse(const SDL_Event& e, const WindowToCanvas& toCanvas, std::vector<InputEvent>& out) {
    FingerNumbers& fingers = Fingers();
    // Motion is handled first because it fills a different member of the event union than the
    // buttons do.
    if (e.type == SDL_MOUSEMOTION) {
        if (e.motion.which == SDL_TOUCH_MOUSEID || !fingers.mouseHeld) return false;
        const Vector2 at = toCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        out.push_back(InputEvent::Finger(Kind::Move, kMouseFinger, at));
        return true;
    }
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
    fingers.mouseHeld = down;
    out.push_back(InputEvent::Finger(down ? Kind::Down : Kind::Up, kMouseFinger,
                                     toCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y))));
    return true;
}

bool FromTouch(const SDL_Event& e, Vector2 windowSize, const WindowToCanvas& toCanvas, std::vector<InputEvent>& out) {
    FingerNumbers& fingers = Fingers();
    const FingerNumbers::Key key{e.tfinger.touchId, e.tfinger.fingerId};
    // Touch positions are fractions of the window: x = 0.5 in a window 1080 wide is 540 before the
    // canvas mapping.
    const Vector2 at = toCanvas(e.tfinger.x * windowSize.x, e.tfinger.y * windowSize.y);
    if (e.type == SDL_FINGERDOWN) {
        out.push_back(InputEvent::Finger(Kind::Down, fingers.Take(key), at));
        return true;
    }
    const std::optional<int> finger = fingers.Find(key);
    // A move or lift of a finger whose press was not seen here has no number and is dropped.
    if (!finger) return false;
    // The number was copied out above, so the Up event still carries it although the finger is
    // released first and the number is free for the next touch.
    if (e.type == SDL_FINGERUP) fingers.Release(key);
    out.push_back(InputEvent::Finger(e.type == SDL_FINGERUP ? Kind::Up : Kind::Move, *finger, at));
    return true;
}

bool FromKey(const SDL_Event& e, std::vector<InputEvent>& out) {
    if (e.key.repeat) return false;
    auto name = KeyName(e.key.keysym.sym);
    if (!name) return false;
    out.push_back(InputEvent::Named(e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, std::move(*name)));
    return true;
}

bool Signal(Kind kind, std::vector<InputEvent>& out) {
    out.push_back(InputEvent::Signal(kind));
    return true;
}
}  // namespace

bool TranslateSdlEvent(const SDL_Event& event, Vector2 windowSize, const WindowToCanvas& toCanvas,
                       std::vector<InputEvent>& out) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            return FromMouse(event, toCanvas, out);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return FromTouch(event, windowSize, toCanvas, out);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return FromKey(event, out);
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return Signal(Kind::Quit, out);
        case SDL_APP_WILLENTERBACKGROUND:
            return Signal(Kind::Background, out);
        case SDL_APP_DIDENTERFOREGROUND:
            return Signal(Kind::Foreground, out);
        case SDL_WINDOWEVENT:
            // Minimising gives the same signal as a phone app leaving the screen. Losing focus
            // alone makes no event here, while SdlWindow::HandleEvent does count it as going to
            // the background.
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) return Signal(Kind::Background, out);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) return Signal(Kind::Foreground, out);
            return false;
        default:
            return false;
    }
}

}  // namespace wk
