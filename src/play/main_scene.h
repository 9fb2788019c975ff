#pragma once
// The play scene, "MainScene": the scrolling road and background, the hero, the pools' templates and parents,
// the HUD on top, the controls in the lower third, and the pause, options, shop, game-over, break-time and
// go-to-menu panels.
#include <string_view>

namespace wk {

class Scene;

inline constexpr std::string_view kMainSceneName = "MainScene";

// Play-area units per world unit: the road's pace. At 1x a monster walks from x 800 to the hero in about 3.8 s.
inline constexpr float kPlayAreaUnitsPerWorldUnit = 300.f;

// Builds the play scene into `scene`; the shop and the artifacts are added by the layer above (app/scenes.h).
void BuildMainScene(Scene& scene);

}  // namespace wk
