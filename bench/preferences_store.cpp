// Costs of the preferences the game touches every frame: cached reads, checked reads, and a frame's writes
// committed to the file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "data/encrypted_player_prefs.h"
#include "platform/store/preferences_store.h"

namespace {
constexpr int kFilledEntries = 300;  // about what a long-played save holds

void Fill(wk::PreferencesStore& store) {
    for (int n = 0; n < kFilledEntries; ++n) store.SetInt("key" + std::to_string(n), n);
}

void InstallBenchKeys() {
    wk::EncryptedPlayerPrefs::InstallKeys("BenchPrivateKey00001",
                                          {"B0000000", "B1111111", "B2222222", "B3333333", "B4444444"});
}

void BM_CachedRead(benchmark::State& state) {
    auto store = wk::PreferencesStore::OpenInMemory();
    Fill(*store);
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("key150"));
}
BENCHMARK(BM_CachedRead);

void BM_CheckedRead(benchmark::State& state) {
    wk::PlayerPrefs::Install(wk::PreferencesStore::OpenInMemory());
    InstallBenchKeys();
    wk::EncryptedPlayerPrefs::SetInt("gold", 12345);
    for (auto _ : state) benchmark::DoNotOptimize(wk::EncryptedPlayerPrefs::GetInt("gold"));
}
BENCHMARK(BM_CheckedRead);

// Frames of `range(0)` protected writes (three entries each) and their commit. Over many frames the log passes
// its limit again and again, so the slowest frame (counters "slowest_ms", "frames_over_2ms") includes what a
// fold costs the frame.
// With `range(1)` set, frames come at 60 a second as in play, which leaves the folding to the background.
void BM_FrameOfWritesCommitted(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "wendelkin-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    wk::PlayerPrefs::Install(wk::PreferencesStore::Open(folder + "/prefs.sqlite"));
    InstallBenchKeys();
    const bool playPace = state.range(1) != 0;
    int value = 0;
    std::chrono::steady_clock::duration slowest{};
    int overBudget = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int64_t n = 0; n < state.range(0); ++n)
            wk::EncryptedPlayerPrefs::SetInt("key" + std::to_string(n), ++value);
        wk::PlayerPrefs::Get().Commit();
        const auto spent = std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, spent);
        if (spent > std::chrono::milliseconds(2)) ++overBudget;
        if (playPace) {
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::microseconds(16667) - spent);
            state.ResumeTiming();
        }
    }
    state.counters["slowest_ms"] = std::chrono::duration<double, std::milli>(slowest).count();
    state.counters["frames_over_2ms"] = overBudget;
    wk::PlayerPrefs::Install(nullptr);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FrameOfWritesCommitted)->Args({1, 0})->Args({10, 0})->Args({80, 0});
// Ten seconds of play with 80 writes a frame: the log passes its background limit every few seconds.
BENCHMARK(BM_FrameOfWritesCommitted)->Args({80, 1})->Iterations(600);
}  // namespace

BENCHMARK_MAIN();
