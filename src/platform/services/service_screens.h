#pragma once
// The screens a local games service shows (a phone's service draws its own): the game's UI registers them.
#include <vector>

#include "platform/services/games_service.h"

namespace wk {

class ServiceScreens {
public:
    virtual ~ServiceScreens() = default;
    // Opens the screen of every leaderboard, reading the player's standing from `service`.
    virtual void ShowLeaderboards(GamesService& service) = 0;
    // Opens the achievements screen, reading them from `service`.
    virtual void ShowAchievements(GamesService& service) = 0;
    // Opens the saved-game picker over `entries`; `done` is called exactly once with the outcome.
    virtual void ShowSavedGames(GamesService& service, const SavedGamePicker& picker,
                                std::vector<SavedGameEntry> entries, GamesService::Picked done) = 0;
};

}  // namespace wk
