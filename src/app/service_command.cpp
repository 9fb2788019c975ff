/*
 * Prints what the local games service holds: leaderboard scores, achievements and saved games, in
 * that order. The arguments are checked first, then the settings are loaded, and the service is
 * made and signed in only when its file exists. The listing functions get their data through
 * callbacks that capture locals by reference, so they count on the service answering before the
 * call returns.
 */
#include "app/service_command.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "platform/device/settings.h"
#include "platform/services/local_games_service.h"
#include "services/achievements.h"
#include "services/gpgs_ids.h"
#include "services/local_service_setup.h"
#include "services/service_ui_kit.h"

namespace wk {
namespace {
namespace fs = std::filesystem;

void ListBoards(GamesService& service, std::ostream& out) {
    out << "leaderboards:\n";
    for (std::string_view board : GPGSIds::kLeaderboards) {
        // A status other than Success is shown as "no score", whatever its cause.
        service.LoadPlayerScore(GPGSIds::Id(board), [&](ServiceStatus status, PlayerScore score) {
            if (status == ServiceStatus::Success)
                out << fmt::format("  {:<36} best {}  rank {}  set {}\n", board, score.score, score.rank,
                                   ServiceUi::DateText(score.timestampMs));
            else
                out << fmt::format("  {:<36} no score\n", board);
        });
    }
}

void ListAchievements(GamesService& service, std::ostream& out) {
    std::vector<AchievementState> states;
    service.LoadAchievements([&](ServiceStatus, std::vector<AchievementState> all) { states = std::move(all); });
    // Rows are collected apart because the heading, printed before them, needs the final count of
    // unlocked ones.
    std::ostringstream rows;
    int unlocked = 0;
    for (std::string_view name : Achievements::Slots) {
        const std::string id = GPGSIds::Id(name);
        const auto found = std::find_if(states.begin(), states.end(), [&](const auto& s) { return s.id == id; });
        // A slot the service does not report gets no row but still counts in the heading's total:
        // 2 unlocked of 10 slots with 9 reported prints "2 of 10" over 9 rows.
        if (found == states.end()) continue;
        if (found->unlocked) {
            ++unlocked;
            rows << fmt::format("  {:<44} unlocked {}\n", name, ServiceUi::DateText(found->unlockedAtMs));
        } else if (found->currentSteps > 0) {
            rows << fmt::format("  {:<44} {}/{} steps\n", name, found->currentSteps, found->totalSteps);
        } else {
            rows << fmt::format("  {:<44} locked\n", name);
        }
    }
    out << fmt::format("achievements ({} of {} unlocked):\n", unlocked, Achievements::Slots.size()) << rows.str();
}

void ListSavedGames(GamesService& service, std::ostream& out) {
    const auto games = service.SavedGames();
    out << fmt::format("saved games ({}):\n", games.size());
    for (const SavedGameEntry& entry : games) {
        // These keep their defaults when the read yields no data, so an entry without data is told
        // from one holding 0 bytes.
        size_t bytes = 0;
        bool written = false;
        service.Read(entry, [&](ServiceStatus, std::optional<std::vector<uint8_t>> data) {
            written = data.has_value();
            bytes = data ? data->size() : 0;
        });
        out << fmt::format("  {}  \"{}\"  played {} ms  modified {}  cover {} bytes  {}\n", entry.name,
                           entry.description, entry.playedTimeMs, ServiceUi::DateText(entry.modifiedAtMs),
                           entry.coverPng.size(), written ? fmt::format("data {} bytes", bytes) : "no data");
    }
}
}  // namespace

int RunServiceCommand(const std::vector<std::string>& args, const std::string& dataDir, const std::string& assetDir,
                      std::ostream& out, std::ostream& err) {
    std::string data = dataDir, assets = assetDir;
    bool list = false;
    for (size_t i = 0; i < args.size(); ++i) {
        // An option with no word after it fails this test and falls to the usage error, as does a
        // second "list".
        if ((args[i] == "--data-dir" || args[i] == "--assets") && i + 1 < args.size()) {
            (args[i] == "--data-dir" ? data : assets) = args[i + 1];
            ++i;
        } else if (args[i] == "list" && !list) {
            list = true;
        } else {
            err << "service: usage: wendelkin service list [--data-dir DIR] [--assets DIR]\n";
            return kServiceUsageError;
        }
    }
    if (!list) {
        err << "service: usage: wendelkin service list [--data-dir DIR] [--assets DIR]\n";
        return kServiceUsageError;
    }
    std::ifstream settings(fs::path(assets) / "settings.json", std::ios::binary);
    std::stringstream text;
    text << settings.rdbuf();
    // Loaded before any listing, since the listings look identifiers up through GPGSIds::Id. A
    // missing file arrives here as empty text.
    Settings::LoadFromText(text.str());

    const fs::path file = fs::path(data) / LocalGamesService::kFileName;
    std::error_code ec;
    // The error_code form does not throw; a path that cannot be examined counts as absent. Absence
    // is an answer, not an error, hence kServiceOk.
    if (!fs::exists(file, ec)) {
        out << "no games service file at " << file.string() << "\n";
        return kServiceOk;
    }
    auto service = MakeLocalGamesService(data);
    service->Authenticate({});
    out << "games service file: " << service->Path() << "\n";
    ListBoards(*service, out);
    ListAchievements(*service, out);
    ListSavedGames(*service, out);
    return kServiceOk;
}

}  // namespace wk
