/*
 * Keeps four words of state that all callers share, so one extra draw anywhere shifts every later
 * result. The other functions build on NextUInt.
 */
#include "platform/core/random.h"

namespace wk::Random {
namespace {
// xoshiro128** : small, fast and fully specified, so sequences match across compilers.
uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x7F4A7C15u};

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint32_t SplitMix(uint32_t& state) {
    uint32_t z = (state += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}
}  // namespace

void InitState(uint32_t seed) {
    uint32_t st = seed;
    // The mixing is one-to-one and its four inputs differ, so at most one word is zero; an
    // all-zero state would never leave zero.
    for (auto& word : s) word = SplitMix(st);
}

uint32_t NextUInt() {
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Range(int lo, int hi) {
    if (hi <= lo) return lo;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    // Scales instead of taking a remainder: a draw of 0x80000000 with span 10 gives 5. The span is
    // 64-bit because hi - lo can overflow an int.
    return static_cast<int>(lo + static_cast<int64_t>((static_cast<uint64_t>(NextUInt()) * span) >> 32));
}

float value() { return static_cast<float>(static_cast<double>(NextUInt()) / 4294967295.0); }

float Range(float lo, float hi) {
    if (hi < lo) return lo;
    return lo + (hi - lo) * value();
}

Vector3 insideUnitSphere() {
    for (;;) {
        // Braces fix the order of the three draws as x, y, z on every compiler.
        const Vector3 p{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.f) return p;
    }
}
}  // namespace wk::Random
