#include "platform/backend/app_host.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene_dump.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/input/input.h"
#include "platform/input/input_recorder.h"
#include "platform/input/input_script.h"
#include "platform/input/press_router.h"
#include "platform/physics/physics_system.h"
#include "platform/store/preferences_commit_system.h"
#include "platform/store/preferences_store.h"

namespace wk {
namespace {
constexpr float kHeadlessFrame = 1.f / 60.f;
constexpr int64_t kDefaultHeadlessFrames = 600;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
    return static_cast<bool>(out);
}

void AddStoreToDigest(const PreferencesStore& store, Digest& digest) {
    for (const auto& e : store.Entries()) {
        digest.Add(e.key);
        digest.Add(static_cast<int64_t>(e.kind));
        digest.Add(static_cast<int64_t>(e.i));
        digest.Add(e.f);
        digest.Add(e.s);
    }
}

class FrameDuties {
public:
    explicit FrameDuties(const HostOptions& o) : options_(o) {}
    // Scene dumps that fall due at this frame (or at the end, with frame -1).
    void Run(Engine& engine, int64_t frame, bool atEnd) {
        for (const auto& dump : options_.sceneDumps)
            if (dump.frame == frame || (atEnd && dump.frame > frame)) {
                if (!WriteFile(dump.path, DumpSceneJson(engine.scene()))) Log::Error("could not write {}", dump.path);
            }
    }

private:
    const HostOptions& options_;
};
}  // namespace

std::string ResolveDataDir(const HostOptions& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    if (char* pref = SDL_GetPrefPath("Wendelkin", "Wendelkin")) {
        std::string dir = pref;
        SDL_free(pref);
        return dir;
    }
    return ".";
}

std::string ResolveAssetDir(const HostOptions& options) {
    if (!options.assetDir.empty()) return options.assetDir;
    std::string base = ".";
    if (char* b = SDL_GetBasePath()) {
        base = b;
        SDL_free(b);
    }
    for (const auto& candidate : {std::filesystem::path(base) / "assets", std::filesystem::path(base) / ".." / "assets"})
        if (std::filesystem::exists(candidate / "settings.json")) return std::filesystem::weakly_canonical(candidate).string();
    return (std::filesystem::path(base) / "assets").string();
}

int RunHost(const HostOptions& options, const std::string& defaultScene, const std::function<void(Engine&)>& installGame) {
    if (!options.logLevel.empty()) {
        LogLevel level{};
        if (!Log::ParseLevel(options.logLevel, level)) {
            std::cerr << "wendelkin: unknown log level " << options.logLevel << "\n";
            return 2;
        }
        Log::SetLevel(level);
    }
    const std::string assetDir = ResolveAssetDir(options);
    if (!Settings::LoadFromText(ReadFile(std::filesystem::path(assetDir) / "settings.json")))
        Log::Warning("no readable settings in {}", assetDir);
    if (!options.language.empty()) Device::SetLanguageOverride(options.language);
    if (!options.clock.empty()) {
        const auto clock = Device::ParseClock(options.clock);
        if (!clock) {
            std::cerr << "wendelkin: --clock needs \"YYYY-MM-DD HH:MM\"\n";
            return 2;
        }
        Device::SetClockOverride(*clock);
    }
    Device::SetUrlOpeningAllowed(!options.headless);
    Time::Reset();
    Random::InitState(options.seed.value_or(options.headless ? 1u : static_cast<uint32_t>(SDL_GetTicks64() ^ 0x5EEDu)));

    const std::string dataDir = ResolveDataDir(options);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    PlayerPrefs::Install(PreferencesStore::Open((std::filesystem::path(dataDir) / "prefs.sqlite").string()));

    Engine engine;
    Input& input = engine.AddSystem(std::make_unique<Input>(engine));
    if (!options.scriptPath.empty()) {
        auto parsed = InputScript::Load(options.scriptPath);
        if (parsed.error) {
            std::cerr << options.scriptPath << ":" << parsed.error->line << ": " << parsed.error->message << "\n";
            return 2;
        }
        input.SetScript(std::move(parsed.events));
    }
    if (!options.recordPath.empty()) {
        std::string error;
        auto recorder = InputRecorder::ToFile(input, options.recordPath, error);
        if (!recorder) {
            std::cerr << "wendelkin: " << error << "\n";
            return 2;
        }
        engine.AddSystem(std::move(recorder));
    }
    engine.AddSystem(std::make_unique<PhysicsSystem>(engine.scene()));
    engine.AddSystem(std::make_unique<PressRouter>(engine.scene()));
    engine.AddSystem(std::make_unique<PreferencesCommitSystem>());
    // Headless runs stay silent so they are the same on every machine.
    engine.AddSystem(std::make_unique<AudioSystem>(options.headless ? AudioOutput::Silent : AudioOutput::Device))
        .SetAssetRoot(assetDir);
    installGame(engine);
    const std::string first = options.scene.empty() ? defaultScene : options.scene;
    if (!Scene::IsRegistered(first)) {
        std::cerr << "wendelkin: no scene named " << first << "\n";
        return 2;
    }
    engine.scene().LoadScene(first);
    engine.scene().EndFrame();

    FrameDuties duties(options);
    const int64_t budget = options.frames.value_or(options.headless ? kDefaultHeadlessFrames : -1);
    for (int64_t frame = 1; budget < 0 || frame <= budget; ++frame) {
        const bool more = engine.Frame(kHeadlessFrame);
        duties.Run(engine, frame, false);
        if (!more) break;
    }
    duties.Run(engine, Time::frameCount(), true);
    engine.Shutdown();
    if (options.printState) {
        Digest digest;
        AddSceneToDigest(engine.scene(), digest);
        AddStoreToDigest(PlayerPrefs::Get(), digest);
        std::cout << "state " << digest.Hex() << std::endl;
    }
    return 0;
}

}  // namespace wk
