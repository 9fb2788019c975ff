#pragma once
// A small scene that exercises the engine end to end (physics, timed steps, delayed calls, time scale), so a
// run can be checked for determinism before the game's own scenes exist.
namespace wk {
void RegisterPlaceholderScene();
}
