// Costs of the preferences the game touches every frame: cached reads, checked reads, and a frame's writes
// committed to the file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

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

// One frame: `range(0)` protected writes (three entries each) and the commit that makes them durable. Over
// many frames the log passes its limit again and again, so the slowest frame (counter "slowest_ms") includes
// the folds the commits ask for or make.
void BM_FrameOfWritesCommitted(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "wendelkin-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    wk::PlayerPrefs::Install(wk::PreferencesStore::Open(folder + "/prefs.sqlite"));
    InstallBenchKeys();
    int value = 0;
    std::chrono::steady_clock::duration slowest{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int64_t n = 0; n < state.range(0); ++n)
            wk::EncryptedPlayerPrefs::SetInt("key" + std::to_string(n), ++value);
        wk::PlayerPrefs::Get().Commit();
        slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
    }
    state.counters["slowest_ms"] = std::chrono::duration<double, std::milli>(slowest).count();
    wk::PlayerPrefs::Install(nullptr);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FrameOfWritesCommitted)->Arg(1)->Arg(10)->Arg(80);
}  // namespace

BENCHMARK_MAIN();
