#pragma once
// Which collider pairs overlapped at the last step, so each entry is reported once.
#include <cstdint>
#include <utility>
#include <vector>

namespace wk {

class TriggerPairs {
public:
    // Two colliders by their serials, lower first.
    using Pair = std::pair<uint64_t, uint64_t>;

    // Makes `overlapping` the current set and returns, in order, the pairs that were not in the previous one.
    std::vector<Pair> Advance(std::vector<Pair> overlapping);
    // Ends every entry of a collider at once (it was hidden or disabled), so its next overlap is a new entry.
    void Forget(uint64_t serial);

private:
    std::vector<Pair> current_;  // sorted
};

}  // namespace wk
