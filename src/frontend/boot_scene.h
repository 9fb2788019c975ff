#pragma once
// The program's first scene, "Boot": the loading screen (background, title, the two heroes, and a loading bar
// with its percentage for loads that take more than a frame) run by a BootManager.
#include <string_view>

namespace wk {

class Scene;

inline constexpr std::string_view kBootSceneName = "Boot";

// Builds the loading screen into `scene` (the scene loader calls this).
void BuildBootScene(Scene& scene);
// Registers "Boot" with the scene loader.
void RegisterBootScene();

}  // namespace wk
