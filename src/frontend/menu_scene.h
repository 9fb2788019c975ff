#pragma once
// "MenuScene": the title and main menu, run by a MainMenuManager, with its options panel.
#include <string_view>

namespace wk {

class Scene;

inline constexpr std::string_view kMenuSceneName = "MenuScene";

// Builds the menu into `scene` (the scene loader calls this).
void BuildMenuScene(Scene& scene);
// Registers "MenuScene" with the scene loader.
void RegisterMenuScene();

}  // namespace wk
