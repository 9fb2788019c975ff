#pragma once
// Builds the play scene's artifact objects: the HUD strip of the worn artifacts with their flashes, the
// presentation of a find, and the press target of the secret spot; and plugs the collection into the run.
namespace wk {

class GameManager;
class Scene;

void BuildArtifacts(Scene& scene, GameManager& game);

}  // namespace wk
