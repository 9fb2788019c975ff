#pragma once
// Input scripts: one event a line, "FRAME EVENT ARGS", coordinates in canvas pixels (720x1280, origin top left).
//
//   FRAME tap X Y              a touch on the lowest free finger: down at FRAME, up at FRAME + 1, same point
//   FRAME down FINGER X Y      FRAME move FINGER X Y      FRAME up FINGER X Y
//   FRAME key NAME             a stroke: down at FRAME, up at FRAME + 1 (names as in key_names.h)
//   FRAME keydown NAME         FRAME keyup NAME
//   FRAME press OBJECT NAME    a tap at the screen centre of the active object (the rest of the line)
//   FRAME background           FRAME foreground           FRAME quit
//
// FRAME is the frame that applies the event (Time::frameCount(), counted from 1); lines need not come in frame
// order, and the events of one frame apply in line order. Lines whose first non-blank character is '#' and
// blank lines are skipped. A recording uses the same format.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_event.h"

namespace wk::InputScript {

struct Error {
    int line = 0;  // 1-based; 0 when the file could not be read
    std::string message;
};

struct Parsed {
    std::vector<ScriptedEvent> events;  // in the order of the lines
    std::optional<Error> error;
};

// Reads a whole script; the first malformed line makes the error and no events are returned.
Parsed Parse(std::string_view text);
// Reads a script file.
Parsed Load(const std::filesystem::path& path);
// One line (without line break) that Parse reads back as the same event at the same frame.
std::string FormatLine(int64_t frame, const InputEvent& event);

}  // namespace wk::InputScript
