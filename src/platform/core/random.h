#pragma once
// The one seeded random generator of the program. Its sequence depends only on the seed, on every platform.
#include <cstdint>

#include "platform/core/math.h"

namespace wk::Random {
// Restarts the sequence from a seed.
void InitState(uint32_t seed);
// A whole number from lo included to hi excluded; lo when the range is empty or inverted.
int Range(int lo, int hi);
// A real number from lo to hi, both included; lo when the range is inverted.
float Range(float lo, float hi);
// A real number in 0..1, both included.
float value();
// A point inside the unit sphere (rejection sampled, so uniform).
Vector3 insideUnitSphere();
// The next raw 32 bits.
uint32_t NextUInt();
}  // namespace wk::Random
