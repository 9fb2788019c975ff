// Per-frame cost of the object model: 1,000 active objects with one component each, stepped 600 frames headless.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace {
class Mover final : public wk::ComponentT<Mover> {
public:
    // Reads the shared clock on every call, so each object does a little real work per frame.
    void Update() override { transform().Translate({wk::Time::deltaTime(), 0, 0}); }
};

void BM_ObjectFrames(benchmark::State& state) {
    constexpr int kObjects = 1000, kFrames = 600;
    for (auto _ : state) {
        wk::Time::Reset();
        // Built inside the timed loop, so creating and destroying the 1,000 objects counts too,
        // spread over 600 frames.
        wk::Engine engine;
        wk::GameObject& root = engine.scene().CreateObject("Root");
        for (int i = 0; i < kObjects; ++i)
            engine.scene().CreateObject("Object", &root.transform()).AddComponent<Mover>();
        for (int f = 0; f < kFrames; ++f) engine.Frame(1.f / 60.f);
        benchmark::DoNotOptimize(root.transform().GetChild(0).localPosition());
    }
    // One iteration is 600,000 object frames; inverting the rate gives seconds for one. An
    // iteration of 12 ms yields 0.00000002, which is 20 ns.
    state.counters["ns_per_object_frame"] =
        benchmark::Counter(static_cast<double>(kObjects) * kFrames,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ObjectFrames)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
