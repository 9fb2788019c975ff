#pragma once
// The scenes the program can load, composed from the layers that build them.
namespace wk {

class Scene;

// Builds the play scene with its shop, artifacts, options panel and weather into `scene`.
void BuildFullMainScene(Scene& scene);
// Registers "MainScene" with the scene loader.
void RegisterMainScene();

}  // namespace wk
