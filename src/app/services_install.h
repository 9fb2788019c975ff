#pragma once
// Puts the games service into the program: the local service beside the save, and the SocialManager that
// signs in and serves the achievement reports in every scene.
namespace wk {

class Engine;

// Installs the local games service for the store now installed and makes sure each loaded scene has the
// (scene-surviving) SocialManager.
void InstallGamesService(Engine& engine);

}  // namespace wk
