#pragma once
// Frame and game clocks. The engine advances them; everything else reads them.
#include <cstdint>

namespace wk {

class Time {
public:
    static constexpr float fixedDeltaTime = 0.02f;
    // The most game time one frame may count (before the time scale), so a hitch cannot spiral.
    static constexpr float maximumDeltaTime = 1.f / 3.f;

    static float deltaTime() { return delta_; }
    static float unscaledDeltaTime() { return unscaledDelta_; }
    static float time() { return static_cast<float>(time_); }
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
    // The same clocks at full precision, for deadlines that must not drift over a long session.
    static double timePrecise() { return time_; }
    static double realtimePrecise() { return realtime_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static int64_t frameCount() { return frameCount_; }
    // Inside FixedUpdate deltaTime reads the fixed step, as the game's per-step code expects.
    static bool inFixedStep() { return inFixed_; }
    // A hit pause: the next `frames` frames count no game time (real time goes on). A shorter hold asked for
    // during a longer one does not cut it.
    static void HoldFrames(int frames) { held_ = frames > held_ ? frames : held_; }
    static int heldFrames() { return held_; }

    // Engine side: begins a frame that lasted `unscaledSeconds` of real time.
    static void BeginFrame(float unscaledSeconds);
    // Engine side: how many fixed steps this frame owes (consumes them from the accumulator).
    static int TakeFixedSteps();
    static void SetInFixedStep(bool inside);
    // Back to the state of a fresh program (tests, scene-independent restarts).
    static void Reset();

private:
    static inline float delta_ = 0, unscaledDelta_ = 0, savedDelta_ = 0;
    static inline double time_ = 0, realtime_ = 0, accumulator_ = 0;
    static inline float timeScale_ = 1;
    static inline int64_t frameCount_ = 0;
    static inline bool inFixed_ = false;
    static inline int held_ = 0;
};

}  // namespace wk
