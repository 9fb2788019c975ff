#pragma once
// SDL events to input events, for the app host's event loop.
#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/input_event.h"

union SDL_Event;

namespace wk {

// Maps a point in window pixels to the canvas.
using WindowToCanvas = std::function<Vector2(float windowX, float windowY)>;

// Appends the input events one SDL event stands for; true when it appended any.
//  - The left mouse button is finger 0, and motion while it is held moves finger 0. Mouse events that SDL
//    makes up from touches are skipped (the touches themselves come through).
//  - Touch fingers take the lowest free finger number; SDL's normalised coordinates are scaled by
//    `windowSize` to window pixels before `toCanvas`.
//  - Keys of the key table go down and up by name (held-key repeats are skipped); SDLK_AC_BACK is "Back".
//  - Quitting, going to the background (or minimised) and coming back become quit, background, foreground.
bool TranslateSdlEvent(const SDL_Event& event, Vector2 windowSize, const WindowToCanvas& toCanvas,
                       std::vector<InputEvent>& out);

}  // namespace wk
