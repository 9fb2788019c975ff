#pragma once
// The statistics of a run that the results screen and the leaderboards show, in the order they are kept.
#include <cstdint>

namespace wk {

struct ResultData {
    int32_t deathCount = 0;
    // Every positive gain of gold in the run.
    int64_t goldAmount = 0;
    int32_t maxKill = 0;
    int32_t killTotal = 0;
    // Seconds played, not counting pauses.
    float playTime = 0.f;
    // Endings reached over all runs; a new run keeps it.
    int32_t saveKingdom = 0;
    // The last clear, in milliseconds, as the result screen saved it.
    int32_t clearTime = 0;
};

}  // namespace wk
