// The real play scene, played headless by the shipped five-minute script with the program's systems (by a player
// who has seen the tutorials): per-frame game logic (no drawing) over the whole run and at its busiest frames,
// heap allocations per frame, and the busiest frame drawn on the software renderer against a plain SDL program
// copying the same sprites.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <sstream>
#include <vector>

#include "app/game_install.h"
#include "data/encrypted_player_prefs.h"
#include "data/saved_state_catalogue.h"
#include "platform/audio/audio_system.h"
#include "platform/backend/headless/headless_screen.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/device/settings.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"
#include "platform/input/press_router.h"
#include "platform/physics/physics_system.h"
#include "platform/render/render_system.h"
#include "platform/render/renderable.h"
#include "platform/render/sdl_renderer.h"
#include "platform/render/texture.h"
#include "platform/store/preferences_commit_system.h"
#include "platform/store/preferences_store.h"
#include "platform/ui/localization.h"
#include "platform/ui/ui_press_source.h"
#include "play/main_scene.h"
#include "support/allocation_counter.h"

namespace {

namespace Allocations = wk::test::AllocationCounter;
using Clock = std::chrono::steady_clock;
constexpr int kRunFrames = 5 * 60 * 60;
constexpr int kDrawRepeats = 200;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(std::min<double>(values.size() - 1, std::floor(p * (values.size() - 1) + 0.5)))];
}

// Passes every quad on to the headless renderer and keeps the last drawn frame's quads for the plain program.
class RecordingRenderer final : public wk::Renderer {
public:
    explicit RecordingRenderer(wk::Renderer& inner) : inner_(inner) {}
    std::shared_ptr<wk::Texture> CreateTexture(std::string name, int w, int h, const uint8_t* rgba) override {
        return inner_.CreateTexture(std::move(name), w, h, rgba);
    }
    std::shared_ptr<wk::Texture> CreateTextureOnDemand(std::string name, int w, int h, PixelSource source) override {
        return inner_.CreateTextureOnDemand(std::move(name), w, h, std::move(source));
    }
    bool drawsPixels() const override { return true; }
    const wk::Texture& white() const override { return inner_.white(); }
    void Clear(wk::Color color) override {
        if (recording) clears.push_back(color);
        inner_.Clear(color);
    }
    void Flush() override { inner_.Flush(); }
    bool recording = false;
    std::vector<wk::Quad> quads;
    std::vector<wk::Color> clears;

protected:
    void Submit(const wk::Quad& quad) override {
        if (recording) quads.push_back(quad);
        inner_.Draw(quad);
    }

private:
    wk::Renderer& inner_;
};

class RecordingScreen final : public wk::Screen {
public:
    explicit RecordingScreen(wk::HeadlessScreen& inner) : inner_(inner), renderer_(inner.renderer()) {}
    wk::Renderer& renderer() override { return renderer_; }
    RecordingRenderer& recorder() { return renderer_; }
    void Present() override { inner_.Present(); }
    bool CaptureScreenPng(const std::string& path) override { return inner_.CaptureScreenPng(path); }
    std::vector<uint8_t> CaptureScreenPng() override { return inner_.CaptureScreenPng(); }

private:
    wk::HeadlessScreen& inner_;
    RecordingRenderer renderer_;
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// One play of the script, built as the program builds a headless run (store on disk, silent sound).
struct PlayRun {
    std::unique_ptr<wk::HeadlessScreen> headless = wk::HeadlessScreen::Create();
    RecordingScreen screen{*headless};
    std::filesystem::path folder;
    std::unique_ptr<wk::Engine> engine;
    wk::RenderSystem* render = nullptr;

    PlayRun() {
        folder = std::filesystem::temp_directory_path() / ("wk_bench_play_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        wk::Resources::SetRoot(WENDELKIN_ASSET_DIR);
        wk::Settings::LoadFromText(ReadAll(std::string(WENDELKIN_ASSET_DIR) + "/settings.json"));
        wk::Localization::LoadFromAssets();
        wk::Time::Reset();
        wk::Random::InitState(7);
        wk::PlayerPrefs::Install(wk::PreferencesStore::Open((folder / "prefs.sqlite").string()));
        // A player past the tutorials and hints: the script plays the run instead of waiting on the first panel.
        wk::EncryptedPlayerPrefs::InstallKeys(wk::Settings::String("store.privateKey"),
                                              wk::Settings::StringList("store.keys"));
        for (const auto& key : wk::Saved::kTutorialFlags) wk::Saved::Set(key, 1);
        engine = std::make_unique<wk::Engine>();
        auto& input = engine->AddSystem(std::make_unique<wk::Input>(*engine));
        input.SetScript(
            wk::InputScript::Load(std::string(WENDELKIN_SOURCE_DIR) + "/tests/play/scripts/five_minutes.script")
                .events);
        engine->AddSystem(std::make_unique<wk::PhysicsSystem>(engine->scene()));
        engine->AddSystem(std::make_unique<wk::PressRouter>(engine->scene()))
            .AddSource(std::make_unique<wk::UiPressSource>());
        render = &engine->AddSystem(std::make_unique<wk::RenderSystem>(screen));
        render->drawing = false;
        engine->AddSystem(std::make_unique<wk::PreferencesCommitSystem>());
        engine->AddSystem(std::make_unique<wk::AudioSystem>(wk::AudioOutput::Silent)).SetAssetRoot(WENDELKIN_ASSET_DIR);
        wk::InstallGame(*engine);
        const auto t0 = Clock::now();
        engine->scene().LoadScene(wk::kMainSceneName);
        engine->scene().EndFrame();
        buildMs = Ms(Clock::now() - t0);
    }
    double buildMs = 0;  // building the play scene, as a scene load at the end of a frame does
    ~PlayRun() {
        engine.reset();
        wk::PlayerPrefs::Install(nullptr);
        std::filesystem::remove_all(folder);
    }
};

int ActiveRenderables() {
    int n = 0;
    for (wk::Renderable* r : wk::Renderable::all()) n += r->isActiveAndEnabled() ? 1 : 0;
    return n;
}

// The whole run without drawing: logic time and allocations of every frame; the busiest frame is returned.
int MeasureLogic(benchmark::State& state) {
    PlayRun run;
    std::vector<double> times, peakTimes;
    std::vector<double> allocs;
    std::vector<int> load;
    // The first frame starts every component of the scene: it belongs to the load, not to play.
    const auto first = Clock::now();
    run.engine->Frame(1.f / 60.f);
    state.counters["first_frame_ms"] = Ms(Clock::now() - first);
    load.push_back(0);
    for (int f = 2; f <= kRunFrames; ++f) {
        const long long before = Allocations::Count();
        const auto t0 = Clock::now();
        run.engine->Frame(1.f / 60.f);
        const auto t1 = Clock::now();
        // Read before the lists below grow, which would be counted as the frame's.
        allocs.push_back(static_cast<double>(Allocations::Count() - before));
        times.push_back(Ms(t1 - t0));
        load.push_back(ActiveRenderables());
    }
    const int peak = static_cast<int>(std::max_element(load.begin(), load.end()) - load.begin());
    for (size_t i = 1; i < load.size(); ++i)
        if (load[i] * 10 >= load[peak] * 9) peakTimes.push_back(times[i - 1]);
    std::vector<double> steady(allocs.begin() + 600, allocs.end());  // from ten seconds in
    state.counters["logic_p99_ms"] = Percentile(times, 0.99);
    state.counters["logic_peak_p99_ms"] = Percentile(peakTimes, 0.99);
    state.counters["logic_peak_p99_vs_target_0.25"] = Percentile(peakTimes, 0.99) / 0.25;
    state.counters["logic_max_ms"] = *std::max_element(times.begin(), times.end());
    state.counters["frames_over_2ms"] =
        static_cast<double>(std::count_if(times.begin(), times.end(), [](double t) { return t > 2.0; }));
    state.counters["peak_renderables"] = load[peak];
    state.counters["allocs_per_frame_median"] = Percentile(steady, 0.5);
    state.counters["allocs_per_frame_p90"] = Percentile(steady, 0.9);
    state.counters["allocs_steady_frames_with_none_pct"] =
        100.0 * static_cast<double>(std::count(steady.begin(), steady.end(), 0.0)) / static_cast<double>(steady.size());
    state.counters["speed_x_realtime"] =
        (static_cast<double>(times.size()) / 60.0) / (std::accumulate(times.begin(), times.end(), 0.0) / 1000.0);
    return peak + 1;
}

// The plain program: the recorded sprites as SDL_RenderCopyEx calls, same textures, same colours.
void DrawPlain(SDL_Renderer* sdl, const std::vector<wk::Quad>& quads, const std::vector<wk::Color>& clears) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    for (const wk::Color& c : clears) {
        SDL_SetRenderDrawColor(sdl, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
        SDL_RenderClear(sdl);
    }
    for (const wk::Quad& q : quads) {
        SDL_Texture* t = wk::SdlRenderer::NativeTexture(*q.texture);
        if (!t) continue;
        int tw = 0, th = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
        const wk::Vector2 across = q.corners[1] - q.corners[0], down = q.corners[3] - q.corners[0];
        const float w = std::sqrt(across.x * across.x + across.y * across.y);
        const float h = std::sqrt(down.x * down.x + down.y * down.y);
        const wk::Vector2 centre = (q.corners[0] + q.corners[2]) * 0.5f;
        const double angle = std::atan2(across.y, across.x) * 180.0 / M_PI;
        const float u0 = std::min(q.uvs[0].x, q.uvs[2].x), u1 = std::max(q.uvs[0].x, q.uvs[2].x);
        const float v0 = std::min(q.uvs[0].y, q.uvs[2].y), v1 = std::max(q.uvs[0].y, q.uvs[2].y);
        const SDL_Rect src{static_cast<int>(u0 * tw), static_cast<int>(v0 * th),
                           std::max(1, static_cast<int>((u1 - u0) * tw)),
                           std::max(1, static_cast<int>((v1 - v0) * th))};
        const SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
        const int flip =
            (q.uvs[0].x > q.uvs[1].x ? SDL_FLIP_HORIZONTAL : 0) | (q.uvs[0].y > q.uvs[3].y ? SDL_FLIP_VERTICAL : 0);
        SDL_SetTextureColorMod(t, byte(q.color.r), byte(q.color.g), byte(q.color.b));
        SDL_SetTextureAlphaMod(t, byte(q.color.a));
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);  // a plain program blends every sprite
        SDL_RenderCopyExF(sdl, t, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    }
    SDL_RenderPresent(sdl);
}

void BM_PlayFrame(benchmark::State& state) {
    // Every allocation of the process is counted; the figures read the count around the frames they measure.
    Allocations::SetCounting(true);
    for (auto _ : state) {
        const int peak = MeasureLogic(state);
        PlayRun run;
        for (int f = 1; f < peak; ++f) run.engine->Frame(1.f / 60.f);
        // The busiest frame, drawn once to record it, then again and again as it is.
        run.screen.recorder().recording = true;
        run.render->Draw();
        run.screen.recorder().recording = false;
        const std::vector<wk::Quad> quads = run.screen.recorder().quads;
        const std::vector<wk::Color> clears = run.screen.recorder().clears;
        auto* sdl = static_cast<wk::SdlRenderer&>(run.headless->renderer()).native();
        const long long callsBefore = static_cast<wk::SdlRenderer&>(run.headless->renderer()).geometryCalls();
        run.render->Draw();
        const long long calls = static_cast<wk::SdlRenderer&>(run.headless->renderer()).geometryCalls() - callsBefore;
        const long long allocsBefore = Allocations::Count();
        run.render->Draw();
        const long long drawAllocs = Allocations::Count() - allocsBefore;
        std::vector<double> ours, plain;
        for (int i = 0; i < kDrawRepeats; ++i) {
            auto t0 = Clock::now();
            run.render->Draw();
            ours.push_back(Ms(Clock::now() - t0));
            t0 = Clock::now();
            DrawPlain(sdl, quads, clears);
            plain.push_back(Ms(Clock::now() - t0));
        }
        std::vector<double> ratios;
        for (int i = 0; i < kDrawRepeats; ++i) ratios.push_back(ours[i] / plain[i]);
        state.counters["peak_frame"] = peak;
        state.counters["quads"] = static_cast<double>(quads.size());
        state.counters["draw_calls"] = static_cast<double>(calls);
        state.counters["draw_min_ms"] = Percentile(ours, 0);
        state.counters["draw_p50_ms"] = Percentile(ours, 0.5);
        state.counters["draw_max_ms"] = Percentile(ours, 1);
        state.counters["draw_p50_vs_target_4ms"] = Percentile(ours, 0.5) / 4.0;
        state.counters["plain_sdl_p50_ms"] = Percentile(plain, 0.5);
        state.counters["ours_vs_plain_p50"] = Percentile(ratios, 0.5);
        state.counters["ours_vs_plain_vs_target_1.1"] = Percentile(ratios, 0.5) / 1.1;
        state.counters["allocs_in_drawn_frame"] = static_cast<double>(drawAllocs);
    }
}
BENCHMARK(BM_PlayFrame)->Unit(benchmark::kSecond)->Iterations(1);

// From asking for the play scene to its first frame on screen: the build, then one frame drawn (every picture it
// shows decoded on the way), as when the menu or the loading screen hands over.
void BM_SceneToPlayable(benchmark::State& state) {
    std::vector<double> total, builds;
    for (auto _ : state) {
        PlayRun run;
        run.render->drawing = true;
        const auto t0 = Clock::now();
        run.engine->Frame(1.f / 60.f);
        total.push_back(run.buildMs + Ms(Clock::now() - t0));
        builds.push_back(run.buildMs);
    }
    state.counters["build_median_ms"] = Percentile(builds, 0.5);
    state.counters["playable_min_ms"] = Percentile(total, 0);
    state.counters["playable_median_ms"] = Percentile(total, 0.5);
    state.counters["playable_max_ms"] = Percentile(total, 1);
    state.counters["playable_median_vs_target_100ms"] = Percentile(total, 0.5) / 100.0;
}
BENCHMARK(BM_SceneToPlayable)->Unit(benchmark::kMillisecond)->Iterations(7);

// The first minute of the script with every frame drawn, as a window shows it: whole frames, logic and drawing,
// pictures decoded the first time they appear included.
void BM_DrawnMinute(benchmark::State& state) {
    constexpr int kFrames = 60 * 60;
    constexpr double kBudgetMs = 1000.0 / 60.0;
    for (auto _ : state) {
        PlayRun run;
        run.render->drawing = true;
        std::vector<double> frames;
        for (int f = 1; f <= kFrames; ++f) {
            const auto t0 = Clock::now();
            run.engine->Frame(1.f / 60.f);
            frames.push_back(Ms(Clock::now() - t0));
        }
        state.counters["frame_p50_ms"] = Percentile(frames, 0.5);
        state.counters["frame_p99_ms"] = Percentile(frames, 0.99);
        state.counters["frame_max_ms"] = Percentile(frames, 1);
        state.counters["frames_over_budget"] =
            static_cast<double>(std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > kBudgetMs; }));
        state.counters["frame_p99_share_of_budget"] = Percentile(frames, 0.99) / kBudgetMs;
    }
}
BENCHMARK(BM_DrawnMinute)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
