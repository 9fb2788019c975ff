// The screenshot pause (F9 on a keyboard) flips the time scale: a running game freezes and a frozen one runs,
// while a time-slow's half speed stays half speed.
#include "platform/core/time.h"
#include "play/game_manager.h"

namespace wk {

void GameManager::ScreenshotPause() { Time::SetTimeScale(1 - Time::timeScale()); }

}  // namespace wk
