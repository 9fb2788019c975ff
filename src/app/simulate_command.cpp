#include "app/simulate_command.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "app/autopilot/autopilot.h"
#include "app/game_install.h"
#include "data/encrypted_player_prefs.h"
#include "data/saved_state_catalogue.h"
#include "platform/backend/app_host.h"
#include "platform/core/engine.h"

namespace wk {

namespace {
// Sixty frames a second for sixty seconds, so a limit of 45 minutes comes to 162000 frames.
constexpr int kFramesPerMinute = 60 * 60;

struct SimulateArgs {
    std::string mode = "Story";
    int runs = 8;
    uint32_t seed = 1;
    std::string skill = "average";
    std::string player = "stops";
    std::string jsonPath;
    int minutes = 0;  // 0: the mode's own limit
    int workers = 0;  // 0: every core
    int career = 1;   // runs one player plays in a row on one save (Story: endings)
};

// What a player equips before a run, best first: blows, health, armour, then the rest.
constexpr std::array<int, 10> kArtifactPreference{3, 6, 5, 1, 4, 8, 2, 9, 10, 7};

// The whole text has to be the number: "12x", an empty string, a leading space or a value too
// large for T all return false. After "12x" the target already holds 12, so callers must go by the
// result and not by the value.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && end == text.data() + text.size();
}

std::optional<SimulateArgs> Parse(const std::vector<std::string>& args, std::ostream& err) {
    SimulateArgs a;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (i + 1 >= args.size()) {
            err << "wendelkin simulate: " << flag << " needs a value\n";
            return std::nullopt;
        }
        const std::string& v = args[++i];
        bool ok = true;
        if (flag == "--mode") {
            a.mode = v;
            ok = v == "Story" || v == "Endless";
        } else if (flag == "--runs") {
            ok = ParseNumber(v, a.runs) && a.runs > 0 && a.runs <= 10000;
        } else if (flag == "--seed") {
            ok = ParseNumber(v, a.seed);
        } else if (flag == "--skill") {
            a.skill = v;
            ok = AutopilotSkill::Named(v) != nullptr;
        } else if (flag == "--player") {
            a.player = v;
            ok = AutopilotHabit::Named(v) != nullptr;
        } else if (flag == "--json") {
            a.jsonPath = v;
        } else if (flag == "--minutes") {
            ok = ParseNumber(v, a.minutes) && a.minutes > 0 && a.minutes <= 600;
        } else if (flag == "--career") {
            ok = ParseNumber(v, a.career) && a.career > 0 && a.career <= 20;
        } else if (flag == "--workers") {
            ok = ParseNumber(v, a.workers) && a.workers > 0 && a.workers <= 256;
        } else {
            err << "wendelkin simulate: unknown option " << flag << "\n";
            return std::nullopt;
        }
        if (!ok) {
            err << "wendelkin simulate: bad value for " << flag << "\n";
            return std::nullopt;
        }
    }
    return a;
}

// The menu's part before a run: a new run of the mode, and the best three Story artifacts owned put on.
void ChooseAsTheMenuWould(const std::string& mode) {
    // Owned artifacts are a string of flags, with artifact n at position n - 1. With "0010010000"
    // the preference order finds 3 and then 6, so the first slot gets 3, the second gets 6, and a
    // slot left over keeps what it held. A string shorter than n counts as not owned.
    Saved::Set(Saved::kGameMode, mode);
    Saved::Set(Saved::kGameState, std::string(Saved::kNewRun));
    const std::string owned = Saved::Get(Saved::kArtifact);
    size_t slot = 0;
    for (const int n : kArtifactPreference) {
        if (slot == Saved::kCharArtifactSlots.size()) break;
        if (static_cast<size_t>(n) <= owned.size() && owned[static_cast<size_t>(n) - 1] == '1')
            Saved::Set(Saved::kCharArtifactSlots[slot++], int32_t{n});
    }
}

// One player in this (forked) process: a fresh save, then run after run on it, each played by the autopilot.
int PlayOneCareer(const SimulateArgs& a, uint32_t seed, const std::filesystem::path& dir, const HostOptions& base) {
    HostOptions options = base;
    options.headless = true;
    options.dataDir = (dir / "save").string();
    options.scene = "MainScene";
    options.logLevel = "error";
    const int minutes = a.minutes > 0 ? a.minutes : (a.mode == "Story" ? 45 : 25);
    options.frames = int64_t{minutes} * kFramesPerMinute + 1;
    for (int k = 0; k < a.career; ++k) {
        const uint32_t runSeed = seed + static_cast<uint32_t>(k) * 7919u;
        options.seed = runSeed;
        RunReport report;
        const int code = RunHost(options, kFirstScene, [&](Engine& engine) {
            InstallGame(engine);
            ChooseAsTheMenuWould(a.mode);
            auto& pilot = engine.AddSystem(std::make_unique<Autopilot>(engine, *AutopilotSkill::Named(a.skill), runSeed,
                                                                       a.mode, *AutopilotHabit::Named(a.player)));
            pilot.sink = &report;
            pilot.frameLimit = *options.frames - 1;
        });
        report.careerRun = k + 1;
        std::ofstream(dir / fmt::format("report-{}.json", k)) << nlohmann::json(report).dump();
        if (code != 0) return code;
    }
    return 0;
}

// Redraws one line by returning to its start, and prints nothing when stderr is not a terminal.
// With 3 of 8 runs done, 3 * 30 / 8 gives 11 marks and 19 dots.
void ShowProgress(int done, int total, std::ostream& err) {
    if (!isatty(STDERR_FILENO)) return;
    constexpr int kWidth = 30;
    const int filled = total ? done * kWidth / total : kWidth;
    const std::string bar = std::string(filled, '#') + std::string(kWidth - filled, '.');
    err << "\r[" << bar << "] " << fmt::format("{}/{} runs", done, total) << (done == total ? "\n" : "") << std::flush;
}
}  // namespace

int RunSimulateCommand(const std::vector<std::string>& args, const HostOptions& options, std::ostream& out,
                       std::ostream& err) {
    const auto parsed = Parse(args, err);
    if (!parsed) return 2;
    const SimulateArgs& a = *parsed;
    std::error_code ec;
    const auto root = std::filesystem::temp_directory_path() / fmt::format("wendelkin-simulate-{}", getpid());
    std::filesystem::remove_all(root, ec);
    std::filesystem::create_directories(root, ec);
    if (ec) {
        err << "wendelkin simulate: cannot make " << root.string() << "\n";
        return 1;
    }

    const auto started = std::chrono::steady_clock::now();
    const int workers = a.workers > 0 ? a.workers : std::max(1u, std::thread::hardware_concurrency());
    std::map<pid_t, int> running;
    int next = 0, done = 0, failed = 0;
    out.flush();
    err.flush();
    ShowProgress(0, a.runs, err);
    while (done < a.runs) {
        while (next < a.runs && static_cast<int>(running.size()) < workers) {
            const auto dir = root / fmt::format("run-{}", next);
            std::filesystem::create_directories(dir, ec);
            const pid_t pid = fork();
            if (pid == 0) _exit(PlayOneCareer(a, a.seed + static_cast<uint32_t>(next), dir, options));
            if (pid < 0) {
                err << "wendelkin simulate: cannot start a worker\n";
                return 1;
            }
            running[pid] = next++;
        }
        int status = 0;
        const pid_t pid = wait(&status);
        if (pid < 0) break;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
        running.erase(pid);
        ShowProgress(++done, a.runs, err);
    }

    std::vector<RunReport> reports;
    nlohmann::json runs = nlohmann::json::array();
    for (int i = 0; i < a.runs; ++i) {
        for (int k = 0; k < a.career; ++k) {
            std::ifstream in(root / fmt::format("run-{}", i) / fmt::format("report-{}.json", k));
            const auto j = nlohmann::json::parse(in, nullptr, false);
            if (j.is_discarded()) {
                ++failed;
                break;
            }
            reports.push_back(j.get<RunReport>());
            runs.push_back(j);
        }
    }
    std::filesystem::remove_all(root, ec);
    const nlohmann::json aggregate = Aggregate(reports);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    double played = 0;
    for (const RunReport& r : reports) played += r.seconds;
    out << fmt::format("{} {} {}, skill {}, player {}, seeds {}…{}\n", a.mode, a.runs,
                       a.career > 1 ? fmt::format("players of {} runs each", a.career) : "runs", a.skill, a.player,
                       a.seed, a.seed + static_cast<uint32_t>(a.runs) - 1)
        << DescribeAggregate(aggregate)
        << fmt::format("  speed: {:.1f} minutes of play in {:.1f} s on {} workers, {:.0f}x real time\n", played / 60,
                       wall, workers, wall > 0 ? played / wall : 0.0);
    if (!a.jsonPath.empty()) {
        std::ofstream file(a.jsonPath);
        file << nlohmann::json{{"mode", a.mode}, {"skill", a.skill},       {"player", a.player},
                               {"seed", a.seed}, {"aggregate", aggregate}, {"runs", runs}}
                    .dump(2);
        if (!file) {
            err << "wendelkin simulate: cannot write " << a.jsonPath << "\n";
            return 1;
        }
    }
    if (failed) err << "wendelkin simulate: " << failed << " runs failed\n";
    return failed ? 1 : 0;
}

}  // namespace wk
