#pragma once
// The tutorial and hint panels of the play scene, hidden until their occasion, the tooltip tip under the worn
// artifacts, and the marker the air tip puts on the knocked monster.

namespace wk {

class GameManager;
class Transform;

// Builds the panels under the UI root and the marker under the road, and wires them into the controller.
void BuildTutorialPanels(Transform& ui, Transform& road, GameManager& game);

}  // namespace wk
