#pragma once
// "Showcase", a developer scene (--scene Showcase) that puts every part of the presentation layer on one
// screen: labels with colour marks in all thirteen languages, panels, bars, pictures, buttons, a grid with
// tooltips, anchors, panel depth, localisation, a scrolling texture, an animation event, particles and sound.
#include <string_view>

namespace wk {

class Scene;

inline constexpr std::string_view kShowcaseSceneName = "Showcase";
// The one-shot the sound button plays.
inline constexpr std::string_view kShowcaseSound = "sfx_se_ui_main_menu_select_01";

// Builds the showcase into `scene` (the scene loader calls this).
void BuildShowcaseScene(Scene& scene);
// Registers "Showcase" with the scene loader.
void RegisterShowcaseScene();

}  // namespace wk
