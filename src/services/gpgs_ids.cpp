#include "services/gpgs_ids.h"

#include <set>

#include "platform/core/log.h"
#include "platform/device/settings.h"

namespace wk::GPGSIds {

ScoreOrder OrderOf(std::string_view board) {
    return board == leaderboard_storymode_cleartime ? ScoreOrder::Smaller : ScoreOrder::Larger;
}

std::string Id(std::string_view constantName) {
    std::string id = Settings::String(std::string("gamesService.ids.") + std::string(constantName));
    if (!id.empty()) return id;
    static std::set<std::string, std::less<>> warned;
    // The insertion succeeds only for a name not yet seen, so repeated lookups do not warn again.
    if (warned.emplace(constantName).second)
        Log::Warning("the settings hold no games-service identifier for {}; using the name", constantName);
    return std::string(constantName);
}

}  // namespace wk::GPGSIds
