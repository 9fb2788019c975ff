#pragma once
// A percent roll, the one way every layer draws a chance.
#include <cstdint>

#include "platform/core/random.h"

namespace wk {

// True when a whole number drawn in 0…99 is below the rate.
inline bool IsChance(int32_t rate) { return Random::Range(0, 100) < rate; }

}  // namespace wk
