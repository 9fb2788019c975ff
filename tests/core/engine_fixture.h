#pragma once
// A headless engine for tests: fixed 1/60 s frames, a fixed seed, fresh clocks.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace wk::test {

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;
    EngineTest() {
        Time::Reset();
        Random::InitState(1);
    }
    Scene& scene() { return engine.scene(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }
    Engine engine;
};

}  // namespace wk::test
