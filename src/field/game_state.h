#pragma once
// The play controller's states, read by every layer that must know whether play is running.
#include <cstdint>

namespace wk {

enum class GameState : int32_t { PLAY = 0, SHOP = 1, GAMEOVER = 2, BREAKTIME = 3, PAUSE = 4, GETARTIFACT = 5 };

}  // namespace wk
