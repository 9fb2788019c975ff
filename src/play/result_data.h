#pragma once
// The statistics of a run that the results screen and the leaderboards show.
#include <cstdint>

namespace wk {

struct ResultData {
    float playTime = 0.f;
    int64_t goldAmount = 0;
    int32_t deathCount = 0;
    int32_t maxKill = 0;
    int32_t killTotal = 0;
    int32_t saveKingdom = 0;
    int32_t clearTime = 0;
};

}  // namespace wk
