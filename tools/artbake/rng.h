#pragma once
#include <cstdint>

namespace wk::art {

// A small seeded generator (splitmix64) so scattered scenery comes out the same on every machine.
class Rng final {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    // Returns the next 64 random bits.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Returns a real number in lo..hi.
    double Range(double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(Next() >> 11) / 9007199254740992.0;
    }
    // Returns a whole number in lo..hi-1 (lo when the range is empty).
    int Int(int lo, int hi) {
        return hi <= lo ? lo : lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo));
    }

private:
    std::uint64_t state_;
};

}  // namespace wk::art
