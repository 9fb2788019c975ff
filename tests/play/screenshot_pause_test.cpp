// The screenshot pause flips the time scale: running freezes, frozen runs again, a time-slow's half stays half.
#include "play/play_fixture.h"

namespace wk::test {
namespace {

using ScreenshotPauseTest = PlayTest;

TEST_F(ScreenshotPauseTest, FlipsTheTimeScale) {
    BuildPlay();
    for (const auto& [before, after] : {std::pair{1.f, 0.f}, {0.f, 1.f}, {0.5f, 0.5f}}) {
        Time::SetTimeScale(before);
        game->ScreenshotPause();
        EXPECT_FLOAT_EQ(Time::timeScale(), after) << before;
    }
}

}  // namespace
}  // namespace wk::test
