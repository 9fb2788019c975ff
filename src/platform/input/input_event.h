#pragma once
// One thing a player (or a script) did, as the Input applies it at the start of a frame.
#include <cstdint>
#include <string>

#include "platform/core/math.h"

namespace wk {

struct InputEvent {
    enum class Kind {
        Down,        // finger goes down at (x, y)
        Move,        // finger moves to (x, y)
        Up,          // finger lifts at (x, y)
        KeyDown,     // key `name` goes down
        KeyUp,       // key `name` comes up
        Key,         // a key stroke: down now, up the next frame
        Tap,         // a touch on the lowest free finger: down now at (x, y), up the next frame at the same point
        Press,       // a tap at the screen centre of the active object `name`
        Background,  // the application goes to the background (touches are cancelled, keys released)
        Foreground,  // the application comes back
        Quit,        // the application is asked to end
    };

    Kind kind = Kind::Down;
    int finger = 0;
    // Canvas pixels, origin top left.
    float x = 0, y = 0;
    // A key name or an object name.
    std::string name;

    Vector2 position() const { return {x, y}; }
    bool operator==(const InputEvent&) const = default;

    static InputEvent Finger(Kind kind, int finger, Vector2 at) { return {kind, finger, at.x, at.y, {}}; }
    static InputEvent At(Kind kind, Vector2 at) { return {kind, 0, at.x, at.y, {}}; }
    static InputEvent Named(Kind kind, std::string name) { return {kind, 0, 0, 0, std::move(name)}; }
    static InputEvent Signal(Kind kind) { return {kind, 0, 0, 0, {}}; }
};

// An event of a script, due at the start of frame `frame` (Time::frameCount(), counted from 1).
struct ScriptedEvent {
    int64_t frame = 1;
    InputEvent event;
    bool operator==(const ScriptedEvent&) const = default;
};

}  // namespace wk
