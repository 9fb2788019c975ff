// One 720x1280 frame on the software renderer: a full-screen background, 300 sprites over 10 textures (a tenth
// of them turned) and 20 labels, drawn and presented. Static labels, and labels whose text changes every frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/headless_screen.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/png_capture.h"
#include "platform/render/render_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_builder.h"

namespace {

constexpr int kSprites = 300, kTextures = 10, kLabels = 20;

// Generated pictures in a temporary asset folder (the shipped art is not needed to measure drawing).
std::filesystem::path MakeAssets() {
    // The folder name is fixed, so a later run writes over the same files instead of adding new
    // ones.
    const auto dir = std::filesystem::temp_directory_path() / "wk_bench_render_frame";
    std::filesystem::create_directories(dir);
    // The path has no extension; the same string is later given to LoadTexture, so both sides must
    // change together.
    auto write = [&](const std::string& path, int w, int h, uint8_t shade, bool opaque) {
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = shade;
            rgba[i + 1] = static_cast<uint8_t>(255 - shade);
            rgba[i + 2] = static_cast<uint8_t>((i / 4) % 251);
            // In pictures that are not opaque, every seventh pixel is fully transparent. Since 128
            // % 7 is 2, the holes shift from row to row: x = 0 in the first, x = 5 in the second.
            rgba[i + 3] = !opaque && (i / 4) % 7 == 0 ? 0 : 255;
        }
        wk::WriteFileBytes((dir / (path + ".png")).string(), wk::EncodePng(w, h, rgba.data()));
    };
    write("texture/map/background", 720, 1280, 40, true);
    for (int i = 0; i < kTextures; ++i)
        write("texture/monster/m" + std::to_string(i), 128, 128, static_cast<uint8_t>(20 * i), false);
    return dir;
}

void RenderFrames(benchmark::State& state, bool labelsChange) {
    // Static, so the pictures are encoded and written once per process, however many benchmarks
    // and repetitions call this function.
    static const std::filesystem::path assets = MakeAssets();
    wk::Resources::SetRoot(assets.string());
    auto screen = wk::HeadlessScreen::Create();
    wk::Time::Reset();
    auto engine = std::make_unique<wk::Engine>();
    engine->AddSystem(std::make_unique<wk::RenderSystem>(*screen));
    wk::Scene& scene = engine->scene();
    wk::Camera& camera = scene.CreateObject("Main Camera").AddComponent<wk::Camera>();
    camera.cullingMask = 1u;
    wk::SpriteRenderer& background = scene.CreateObject("Background").AddComponent<wk::SpriteRenderer>();
    background.texture = wk::Resources::LoadTexture("texture/map/background");
    background.size = {720, 1280};
    background.depth = -10;
    for (int i = 0; i < kSprites; ++i) {
        wk::SpriteRenderer& s = scene.CreateObject("Monster").AddComponent<wk::SpriteRenderer>();
        // Sprites created one after another never share a texture; each of the ten serves 30
        // sprites.
        s.texture = wk::Resources::LoadTexture("texture/monster/m" + std::to_string(i % kTextures));
        s.size = {64, 64};
        // Spreads the sprites repeatably without a random generator: x stays in -330..329 and y in
        // -600..599. Sprite 20 lands at (-250, 460).
        s.transform().SetLocalPosition(
            {static_cast<float>((i * 37) % 660 - 330), static_cast<float>((i * 53) % 1200 - 600), 0});
        // A tenth turned (loot in flight, monsters knocked into the air): turned quads cost most in software.
        s.transform().SetLocalEulerAngles({0, 0, i % 10 == 0 ? 20.f : 0.f});
    }
    wk::Transform& ui = wk::Ui::CreateRoot(scene);
    std::vector<wk::Label*> labels;
    for (int i = 0; i < kLabels; ++i) {
        wk::Label& label = wk::Ui::MakeLabel(ui, "Label", {0, 600.f - 60.f * i}, "Gold 1,234,567 G", 32);
        label.effect = wk::Label::Effect::Shadow;
        labels.push_back(&label);
    }
    // One frame runs before timing starts, which keeps first-frame work out of the measured loop.
    engine->Frame(1.f / 60.f);
    int tick = 0;
    for (auto _ : state) {
        // The counter advances per label, not per frame, so no text repeats: the first timed frame
        // shows 1 to 20, the next 21 to 40.
        if (labelsChange)
            for (wk::Label* l : labels) l->text = "Gold " + std::to_string(++tick) + " G";
        engine->Frame(1.f / 60.f);
    }
    // The render system was given the screen by reference, so the engine goes first.
    engine.reset();
    screen.reset();
}

void BM_RenderFrame(benchmark::State& state) { RenderFrames(state, false); }
void BM_RenderFrameLabelsChanging(benchmark::State& state) { RenderFrames(state, true); }

// Each of the five repetitions rebuilds the scene, and only their aggregates, such as mean and
// median, are reported.
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RenderFrameLabelsChanging)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
