#include "services/local_service_setup.h"

#include <filesystem>
#include <map>
#include <vector>

#include "platform/core/scene.h"
#include "platform/services/local_games_service.h"
#include "platform/services/service_screens.h"
#include "platform/store/preferences_store.h"
#include "services/achievements.h"
#include "services/achievements_screen.h"
#include "services/gpgs_ids.h"
#include "services/leaderboards_screen.h"
#include "services/saved_game_picker.h"

namespace wk {
namespace {
// The screens on whatever scene the engine plays when the service is asked to show them.
class CurrentSceneScreens final : public ServiceScreens {
public:
    void ShowLeaderboards(GamesService& service) override { OpenLeaderboards(CurrentScene(), service); }
    void ShowAchievements(GamesService& service) override { OpenAchievements(CurrentScene(), service); }
    void ShowSavedGames(GamesService& service, const SavedGamePicker& picker, std::vector<SavedGameEntry> entries,
                        GamesService::Picked done) override {
        OpenSavedGamePicker(CurrentScene(), service, picker, std::move(entries), std::move(done));
    }
};
}  // namespace

std::unique_ptr<LocalGamesService> MakeLocalGamesService(const std::string& saveFolder) {
    const std::string path = saveFolder.empty()
                                 ? std::string()
                                 : (std::filesystem::path(saveFolder) / LocalGamesService::kFileName).string();
    auto service = std::make_unique<LocalGamesService>(path);
    std::vector<BoardDefinition> boards;
    for (std::string_view board : GPGSIds::kLeaderboards)
        boards.push_back({GPGSIds::Id(board), GPGSIds::OrderOf(board)});
    std::map<std::string, int32_t, std::less<>> achievements;
    for (std::string_view name : Achievements::Slots)
        achievements.emplace(GPGSIds::Id(name), Achievements::PresentationOf(name).steps);
    service->Define(std::move(boards), std::move(achievements));
    static CurrentSceneScreens screens;
    service->SetScreens(&screens);
    return service;
}

void InstallLocalGamesService() {
    const std::string& store = PlayerPrefs::Get().Path();
    std::string folder = store.empty() ? std::string() : std::filesystem::path(store).parent_path().string();
    // A store path without a folder, such as "prefs.dat", has an empty parent, which would be
    // taken for a store in memory; "." keeps the service's file beside it.
    if (!store.empty() && folder.empty()) folder = ".";
    Games::Install(MakeLocalGamesService(folder));
}

}  // namespace wk
