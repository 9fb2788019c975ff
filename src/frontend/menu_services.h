#pragma once
// The menu's entries to the games service: the leaderboards, the achievements and the cloud saved game.
namespace wk {

class MainMenuManager;
class Transform;

// A row of three round buttons above the title, the cloud panel with its save and load, and the question
// that a save asks first.
void BuildMenuServices(Transform& ui, MainMenuManager& menu, int panelDepth, int dialogDepth);

}  // namespace wk
