#pragma once
// Builds the shop's contents into the play scene's shop panel: the purse, the four tabs, the Story and Endless
// character panels, the item, potion and monster panels, and the managers that run them.
namespace wk {

class GameManager;
class Scene;

// Fills `game.objShop` and wires the shop into the run; the panel opens with `GameManager::OpenShop`.
void BuildShop(Scene& scene, GameManager& game);

}  // namespace wk
