#pragma once
// The combat pieces of the play scene: the components the road's templates carry, the monsters' wider touch
// areas, the combo labels, the potion and skill buttons' handlers and the touch listener on the play camera.
namespace wk {

class CharacterManager;
class GameManager;
class GameObject;
class Scene;

// Makes a monster object (template or copy) a monster: its component and a touch area wider than its picture.
void EquipMonster(GameObject& monster);
// Adds the combat pieces to a play scene whose templates, play area and interface are built.
void BuildCombatParts(Scene& scene, GameManager& game, CharacterManager& hero);

}  // namespace wk
