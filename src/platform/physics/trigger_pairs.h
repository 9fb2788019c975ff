#pragma once
// Which collider pairs overlapped at the last step, so each entry is reported once.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace wk {

class TriggerPairs {
public:
    // Two colliders by their serials, lower first.
    using Pair = std::pair<uint64_t, uint64_t>;

    // The set and the caller's buffer trade storage every step: both start with room for `capacity` pairs.
    explicit TriggerPairs(std::size_t capacity = 0) { current_.reserve(capacity); }

    // Makes the pairs in `overlapping` the current set and fills `entered`, in order, with those that were not in
    // the previous one. `overlapping` is left holding spare storage (the previous set), so buffers are reused.
    void Advance(std::vector<Pair>& overlapping, std::vector<Pair>& entered);
    // Ends every entry of a collider at once (it was hidden or disabled), so its next overlap is a new entry.
    void Forget(uint64_t serial);

private:
    std::vector<Pair> current_;  // sorted
};

}  // namespace wk
