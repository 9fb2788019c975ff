#pragma once
#include <cstdint>

namespace wk::synth {

// Small seeded generator (xorshift32): the same seed gives the same sounds on every machine.
class Random final {
public:
    explicit Random(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}

    // Next raw 32-bit value.
    std::uint32_t NextBits() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [0, 1).
    double NextUnit() { return static_cast<double>(NextBits() >> 8) / static_cast<double>(1u << 24); }
    // Uniform in [-1, 1).
    double NextSigned() { return NextUnit() * 2.0 - 1.0; }

private:
    std::uint32_t state_;
};

}  // namespace wk::synth
