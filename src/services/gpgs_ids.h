#pragma once
// The games service's identifiers by their constant names. The values are issued by the service for the
// published game and live in the settings ("gamesService.ids.<constant>"), so a phone build supplies its own.
#include <array>
#include <string>
#include <string_view>

#include "platform/services/games_service.h"

namespace wk::GPGSIds {

inline constexpr std::string_view leaderboard_storymode_highscore = "leaderboard_storymode_highscore";
inline constexpr std::string_view leaderboard_endlessmode_highscore = "leaderboard_endlessmode_highscore";
inline constexpr std::string_view leaderboard_storymode_cleartime = "leaderboard_storymode_cleartime";
inline constexpr std::string_view leaderboard_storymode_savekingdom = "leaderboard_storymode_savekingdom";

// The four boards in the order their screen lists them.
inline constexpr std::array<std::string_view, 4> kLeaderboards{
    leaderboard_storymode_highscore, leaderboard_endlessmode_highscore, leaderboard_storymode_cleartime,
    leaderboard_storymode_savekingdom};

// Which scores a board keeps: the clear-time board the shortest time, every other board the most.
ScoreOrder OrderOf(std::string_view board);

// The identifier the service knows for a constant name; the name itself (and one warning) when the settings
// lack it, which the local service accepts.
std::string Id(std::string_view constantName);

}  // namespace wk::GPGSIds
