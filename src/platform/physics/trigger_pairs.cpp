/*
 * Keeps the last step's pairs sorted, so a sorted difference against the new ones yields just the
 * fresh entries.
 */
#include "platform/physics/trigger_pairs.h"

#include <algorithm>
#include <iterator>

namespace wk {

void TriggerPairs::Advance(std::vector<Pair>& overlapping, std::vector<Pair>& entered) {
    std::sort(overlapping.begin(), overlapping.end());
    // set_difference counts repeats: a pair listed twice but held once in current_ would come out
    // as entered.
    overlapping.erase(std::unique(overlapping.begin(), overlapping.end()), overlapping.end());
    entered.clear();
    std::set_difference(overlapping.begin(), overlapping.end(), current_.begin(), current_.end(),
                        std::back_inserter(entered));
    current_.swap(overlapping);
}

void TriggerPairs::Forget(uint64_t serial) {
    std::erase_if(current_, [&](const Pair& p) { return p.first == serial || p.second == serial; });
}

}  // namespace wk
