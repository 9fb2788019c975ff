// A steady play frame allocates nothing, drawn or not: every per-frame buffer keeps its storage, and what play
// shows first mid-run (monsters, coins, labels, timed calls) is made with the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/input/input_script.h"
#include "play/drawn_main_scene.h"
#include "support/allocation_counter.h"

namespace wk::test {
namespace {

namespace Allocations = AllocationCounter;

class SteadyFrameTest : public DrawnMainSceneTest {
protected:
    void SetUp() override {
        if (!Allocations::kCounts) GTEST_SKIP() << "the sanitizers replace the allocator; the plain builds count";
        DrawnMainSceneTest::SetUp();
    }
    // Allocations made by `frames` frames.
    long long AllocationsOver(int frames) {
        const long long before = Allocations::Count();
        Allocations::SetCounting(true);
        Step(frames);
        Allocations::SetCounting(false);
        return Allocations::Count() - before;
    }
};

TEST_F(SteadyFrameTest, AWalkingFrameAllocatesNothingDrawnOrNot) {
    input->Queue(InputEvent::Named(InputEvent::Kind::Press, "GoButton"));
    render->drawing = true;
    Step(1200);  // the road is moving, every kind of road object has come once and every buffer has grown
    ASSERT_TRUE(game->bScroll) << "the hero walks";
    EXPECT_EQ(AllocationsOver(1), 0) << "a drawn frame";
    EXPECT_EQ(AllocationsOver(30), 0) << "half a second drawn";
    render->drawing = false;
    EXPECT_EQ(AllocationsOver(30), 0) << "half a second of logic alone";
}

// The shipped script's five minutes: monsters of new kinds spawn from their pools, taps juggle them, kills chain
// and drop coins and potions, skills strike, the level climbs, and the hero finally falls. Past the first ten
// seconds no frame allocates, up to the game-over panel (the script's taps go on and may start the next try).
TEST_F(SteadyFrameTest, TheScriptedRunAllocatesNothingPastItsFirstTenSeconds) {
    const InputScript::Parsed script =
        InputScript::Load(std::string(WENDELKIN_SOURCE_DIR) + "/tests/play/scripts/five_minutes.script");
    ASSERT_FALSE(script.error) << script.error->message;
    Random::InitState(7);  // the seed of the recorded runs: the hero lasts into the fifth minute
    input->SetScript(script.events);
    render->drawing = false;
    constexpr int kWarmFrames = 600, kRunFrames = 5 * 60 * 60;
    Step(kWarmFrames);
    const int32_t killsBefore = game->resultData.killTotal, levelBefore = game->GetMonsterLevel();
    const int64_t coinsBefore = game->coinAmount;
    int32_t topLevel = levelBefore;
    std::vector<int> allocatingFrames;
    for (int frame = kWarmFrames; frame < kRunFrames; ++frame) {
        if (AllocationsOver(1) != 0) allocatingFrames.push_back(frame);
        topLevel = std::max(topLevel, game->GetMonsterLevel());
        if (game->GetState() == GameState::GAMEOVER) break;
    }
    ASSERT_EQ(game, GameManager::instance) << "one run: no scene load in the window";
    EXPECT_GE(game->resultData.killTotal - killsBefore, 30) << "the window holds a fight";
    EXPECT_GT(game->coinAmount, coinsBefore) << "kills dropped coins";
    EXPECT_GT(topLevel, levelBefore) << "the level climbed";
    EXPECT_EQ(game->GetState(), GameState::GAMEOVER) << "the hero fell";
    EXPECT_TRUE(allocatingFrames.empty()) << allocatingFrames.size() << " frames allocated, the first at frame "
                                          << (allocatingFrames.empty() ? 0 : allocatingFrames.front());
}

}  // namespace
}  // namespace wk::test
