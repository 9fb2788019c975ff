#pragma once
// The menu's entries to the games service: the leaderboards, the achievements and the cloud saved game.
namespace wk {

class MainMenuManager;
class Transform;

// A row of three round buttons above the title, and the cloud panel with its save and load.
void BuildMenuServices(Transform& ui, MainMenuManager& menu, int panelDepth);

}  // namespace wk
