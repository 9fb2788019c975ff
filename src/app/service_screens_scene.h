#pragma once
// "ServiceScreens": a plain screen with the games-service buttons the main menu will carry (Ranking,
// Achievements, save to and load from the cloud), so the service screens can be played and pictured alone.
#include <string_view>

namespace wk {

inline constexpr std::string_view kServiceScreensSceneName = "ServiceScreens";

void RegisterServiceScreensScene();

}  // namespace wk
