#include "platform/backend/app_host.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "platform/audio/audio_system.h"
#include "platform/backend/fatal_error_scene.h"
#include "platform/backend/frame_loop.h"
#include "platform/backend/headless/headless_screen.h"
#include "platform/backend/sdl/sdl_gamepads.h"
#include "platform/backend/sdl/sdl_input.h"
#include "platform/backend/sdl/sdl_window.h"
#include "platform/core/engine.h"
#include "platform/core/fatal_error.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/scene_dump.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/input/input.h"
#include "platform/input/input_recorder.h"
#include "platform/input/input_script.h"
#include "platform/input/press_router.h"
#include "platform/input/replay_file.h"
#include "platform/input/replay_recorder.h"
#include "platform/physics/physics_system.h"
#include "platform/render/render_system.h"
#include "platform/store/preferences_commit_system.h"
#include "platform/store/preferences_store.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/language_choice.h"
#include "platform/ui/localization.h"
#include "platform/ui/ui_press_source.h"

namespace wk {
namespace {
constexpr float kHeadlessFrame = 1.f / 60.f;
constexpr int64_t kDefaultHeadlessFrames = 600;
// The exit code of a run stopped by a fault in the shipped content.
constexpr int kFatalExitCode = 3;
// The exit code when the content cannot be found or read at all.
constexpr int kNoContentExitCode = 4;

// A file that cannot be opened reads as an empty string, so callers cannot tell a missing file
// from an empty one.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
    out.close();  // a full disk may refuse only the last of it, at the close
    return !out.fail();
}

// Screenshots and scene dumps asked for at given frames (or at the end of the run).
class FrameDuties {
    // A negative frame means the end of the run, and so does a frame the run never reached. If the
    // run ends at 100, an entry for 250 is served then, while one for 40 is not repeated.
    static bool Due(const FrameFile& f, int64_t frame, bool atEnd) {
        return f.frame == frame || (atEnd && (f.frame < 0 || f.frame > frame));
    }

public:
    FrameDuties(const HostOptions& o, Screen& screen) : options_(o), screen_(screen) {}
    // A screenshot is taken at this frame (or at the end, which the last frame stands for).
    bool WantsPicture(int64_t frame, bool atEnd) const {
        return std::any_of(options_.screenshots.begin(), options_.screenshots.end(),
                           [&](const FrameFile& f) { return Due(f, frame, atEnd); });
    }
    void Run(Engine& engine, int64_t frame, bool atEnd) {
        auto due = [&](const FrameFile& f) { return Due(f, frame, atEnd); };
        for (const auto& shot : options_.screenshots)
            if (due(shot) && !screen_.CaptureScreenPng(shot.path)) failed_ = true;  // it logs its own line
        for (const auto& dump : options_.sceneDumps)
            if (due(dump) && !WriteFile(dump.path, DumpSceneJson(engine.scene()))) {
                Log::Error("could not write {}", dump.path);
                failed_ = true;
            }
    }
    // True when a screenshot or a dump could not be written: the run then fails.
    bool Failed() const { return failed_; }

private:
    bool failed_ = false;
    const HostOptions& options_;
    Screen& screen_;
};

// Feeds the window's events to the input (so a recording holds them too) and the window itself.
void PumpWindowEvents(SdlWindow& window, SdlGamepads& gamepads, Input& input) {
    SDL_Event e;
    std::vector<InputEvent> events;
    while (SDL_PollEvent(&e)) {
        if (gamepads.Translate(e, events)) continue;
        switch (window.HandleEvent(e)) {
            case AppFocusChange::WentToBackground:
                events.push_back(InputEvent::Signal(InputEvent::Kind::Background));
                break;
            case AppFocusChange::CameToForeground:
                events.push_back(InputEvent::Signal(InputEvent::Kind::Foreground));
                break;
            case AppFocusChange::None:
                break;
        }
        int w = 0, h = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(e.window.windowID), &w, &h);
        TranslateSdlEvent(
            e, {static_cast<float>(w), static_cast<float>(h)},
            [&](float x, float y) {
                return window.WindowToCanvas({x, y});
            },
            events);
    }
    for (auto& ev : events) input.Queue(std::move(ev));
}
}  // namespace

// An explicit option wins, then SDL's per-user folder, then the working directory. SDL allocates
// the path, so it is copied before being freed.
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
    if (const char* env = SDL_getenv(kAssetDirVariable); env && *env) return env;
    std::string base = ".";
    if (char* b = SDL_GetBasePath()) {
        base = b;
        SDL_free(b);
    }
    // A build tree holds the content beside the program (or one folder up); an installed program finds it
    // under the data folder of its own prefix, so a relocated install still works.
    const std::filesystem::path bin(base);
    for (const auto& candidate : {bin / "assets", bin / ".." / "assets", bin / WENDELKIN_DATA_FROM_BIN})
        if (std::filesystem::exists(candidate / "settings.json"))
            return std::filesystem::weakly_canonical(candidate).string();
    return (bin / WENDELKIN_DATA_FROM_BIN).lexically_normal().string();
}

std::optional<std::string> ContentProblem(const std::string& assetDir) {
    std::error_code error;
    if (!std::filesystem::is_directory(assetDir, error)) return "the folder does not exist";
    for (const char* file : {"settings.json", "localization.csv"}) {
        std::ifstream in(std::filesystem::path(assetDir) / file, std::ios::binary);
        if (!in || in.peek() == std::ifstream::traits_type::eof())
            return std::string(file) + " is missing or cannot be read";
    }
    if (!std::filesystem::is_directory(std::filesystem::path(assetDir) / "sprite", error))
        return "it holds no pictures (sprite/ is missing)";
    return std::nullopt;
}

int RunHost(const HostOptions& options, const std::string& defaultScene,
            const std::function<void(Engine&)>& installGame) {
    if (!options.logLevel.empty()) {
        LogLevel level{};
        if (!Log::ParseLevel(options.logLevel, level)) {
            std::cerr << "wendelkin: unknown log level " << options.logLevel << "\n";
            return 2;
        }
        Log::SetLevel(level);
    }
    const std::string assetDir = ResolveAssetDir(options);
    // Without its content the game would open on a black screen of raw keys: say so and stop instead.
    if (const auto problem = ContentProblem(assetDir)) {
        std::cerr << "wendelkin: no game content in " << assetDir << ": " << *problem
                  << " (install the game's data, or name its folder with --assets DIR or " << kAssetDirVariable
                  << ")\n";
        return kNoContentExitCode;
    }
    if (!Settings::LoadFromText(ReadFile(std::filesystem::path(assetDir) / "settings.json"))) {
        std::cerr << "wendelkin: " << assetDir << "/settings.json is not readable settings\n";
        return kNoContentExitCode;
    }
    // --lang takes a system language name or the name of a localisation column ("Croatian").
    if (!options.language.empty()) Device::SetLanguageOverride(Language::SystemNameOf(options.language));
    if (!options.clock.empty()) {
        const auto clock = Device::ParseClock(options.clock);
        if (!clock) {
            std::cerr << "wendelkin: --clock needs \"YYYY-MM-DD HH:MM\"\n";
            return 2;
        }
        Device::SetClockOverride(*clock);
    }
    Device::SetUrlOpeningAllowed(!options.headless);
    Resources::SetRoot(assetDir);
    if (!Localization::LoadFromAssets()) {
        std::cerr << "wendelkin: " << assetDir << "/localization.csv is not a readable localisation table\n";
        return kNoContentExitCode;
    }
    Device::SetDeveloperMode(options.developer);
    std::optional<ReplayFile> replay;
    if (!options.replayPath.empty()) {
        std::string error;
        std::error_code kind;
        // A day of play is a few tens of megabytes; anything far larger is not a replay.
        constexpr uintmax_t kMaxReplayBytes = uintmax_t{512} << 20;
        if (std::filesystem::is_directory(options.replayPath, kind))
            error = "a folder, not a replay";
        else if (const auto size = std::filesystem::file_size(options.replayPath, kind); kind)
            error = "cannot be read";
        else if (size > kMaxReplayBytes)
            error = "too large to be a replay";
        if (error.empty()) replay = ParseReplay(ReadFile(options.replayPath), error);
        if (!replay) {
            std::cerr << "wendelkin: " << options.replayPath << ": " << error << "\n";
            return 2;
        }
    }
    Time::Reset();
    const uint32_t seed =
        replay ? replay->seed
               : options.seed.value_or(options.headless ? 1u : static_cast<uint32_t>(SDL_GetTicks64() ^ 0x5EEDu));
    Random::InitState(seed);

    const std::string dataDir = ResolveDataDir(options);
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    Device::SetSaveFolder(dataDir);
    if (replay) {
        // A replay plays on the store it was recorded from, never on the player's save.
        PlayerPrefs::Install(ReplayStore(replay->store));
    } else {
        PlayerPrefs::Install(PreferencesStore::Open((std::filesystem::path(dataDir) / "prefs.sqlite").string()));
    }

    // The screen outlives the engine: components release their textures before it goes.
    std::unique_ptr<Screen> screen;
    SdlWindow* window = nullptr;
    if (options.headless) {
        screen = HeadlessScreen::Create();
    } else if (auto w = SdlWindow::Create({options.windowWidth, options.windowHeight, options.fullscreen, dataDir,
                                           "Wendelkin", (std::filesystem::path(assetDir) / kWindowIcon).string()})) {
        window = w.get();
        screen = std::move(w);
    }
    if (!screen) {
        std::cerr << "wendelkin: could not open the " << (options.headless ? "headless canvas" : "window") << ": "
                  << SDL_GetError() << "\n";
        return 1;
    }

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
    ReplayRecorder& replays = engine.AddSystem(std::make_unique<ReplayRecorder>(engine, input, options.programVersion));
    if (replay) {
        input.SetScript(replay->events);
        replays.PlayFromStart(*replay);
    }
    InputRecorder* recording = nullptr;
    if (!options.recordPath.empty()) {
        std::string error;
        auto recorder = InputRecorder::ToFile(input, options.recordPath, error);
        if (!recorder) {
            std::cerr << "wendelkin: " << error << "\n";
            return 2;
        }
        recording = &engine.AddSystem(std::move(recorder));
    }
    engine.AddSystem(std::make_unique<PhysicsSystem>(engine.scene()));
    engine.AddSystem(std::make_unique<PressRouter>(engine.scene())).AddSource(std::make_unique<UiPressSource>());
    engine.AddSystem(std::make_unique<FocusNavigator>(engine.scene()));
    // Controllers come with the window (a headless run reads only its script).
    std::unique_ptr<SdlGamepads> gamepads;
    if (window) gamepads = std::make_unique<SdlGamepads>(dataDir);
    RenderSystem& render = engine.AddSystem(std::make_unique<RenderSystem>(*screen));
    engine.AddSystem(std::make_unique<PreferencesCommitSystem>());
    // Headless runs stay silent so they are the same on every machine.
    engine.AddSystem(std::make_unique<AudioSystem>(options.headless ? AudioOutput::Silent : AudioOutput::Device))
        .SetAssetRoot(assetDir);
    RegisterFatalErrorScene();
    installGame(engine);
    const std::string first = replay ? replay->scene : options.scene.empty() ? defaultScene : options.scene;
    if (!Scene::IsRegistered(first)) {
        std::cerr << "wendelkin: no scene named " << first << "\n";
        return 2;
    }
    // A recording began as the scene was built from nothing on its seed; so does its replay.
    if (replay) Random::InitState(seed);
    engine.scene().LoadScene(first);
    engine.scene().EndFrame();

    FrameDuties duties(options, *screen);
    const int64_t budget = replay ? static_cast<int64_t>(replay->frameSeconds.size())
                                  : options.frames.value_or(options.headless ? kDefaultHeadlessFrames : -1);
    uint64_t last = SDL_GetPerformanceCounter();
    int exitCode = 0;
    int64_t frame = 0;
    // The program's own count of frames: a recording or a replay restarts the game's clocks, not this.
    int64_t played = 0;
    // One frame of the run; false when the run is over. The frame loop decides who calls it and when.
    auto playFrame = [&]() -> bool {
        ++frame;
        if (budget >= 0 && frame > budget) return false;
        played = frame;
        float seconds = kHeadlessFrame;
        if (window) {
            PumpWindowEvents(*window, *gamepads, input);
            const uint64_t now = SDL_GetPerformanceCounter();
            seconds = static_cast<float>(static_cast<double>(now - last) /
                                         static_cast<double>(SDL_GetPerformanceFrequency()));
            last = now;
        }
        // A replay's frames last what they lasted when it was recorded.
        if (const auto recorded = replays.NextFrameSeconds()) seconds = *recorded;
        // Drawing is most of a frame's cost; nobody sees a headless frame that is not captured.
        if (!window) render.drawing = duties.WantsPicture(frame, frame == budget);
        const bool more = engine.Frame(seconds);
        if (!more && !window && !render.drawing && duties.WantsPicture(frame, true)) render.Draw();
        duties.Run(engine, frame, false);
        if (!more) return false;
        if (FatalError::Raised() && engine.scene().name() != kFatalErrorScene) {
            std::cerr << "wendelkin: " << FatalError::Message() << "\n";
            // Headless runs end at once; a player sees the message until they close it.
            if (!window) {
                exitCode = kFatalExitCode;
                return false;
            }
            engine.scene().LoadScene(kFatalErrorScene);
        }
        return true;
    };
    // What is left once the frames are over: the last duties, the replay's verdict, the digest.
    auto finishRun = [&]() -> int {
        duties.Run(engine, played, true);
        if (replay) {
            const std::string ended = ReplayDigest(engine.scene());
            const bool same = ended == replay->digest;
            std::cout << ended << "\n"
                      << (same ? "replay: the run ended as recorded"
                               : "replay: the run ended differently than recorded (" + replay->digest + ")")
                      << std::endl;
            if (!same) exitCode = 1;
        }
        // Taken before shutting down, which empties the scene: the digest is of the run as it ended.
        if (options.printState && !replay) {
            Digest digest;
            AddSceneToDigest(engine.scene(), digest);
            AddStoreToDigest(PlayerPrefs::Get(), digest);
            std::cout << "state " << digest.Hex() << std::endl;
        }
        // A run asked to write files fails when one could not be written.
        if (recording && !recording->Close()) {
            std::cerr << "wendelkin: could not write the recording " << options.recordPath << "\n";
            exitCode = exitCode ? exitCode : 1;
        }
        if (duties.Failed()) exitCode = exitCode ? exitCode : 1;
        engine.Shutdown();
        return FatalError::Raised() ? kFatalExitCode : exitCode;
    };
    return RunFrameLoop(playFrame, finishRun, window != nullptr);
}

}  // namespace wk
