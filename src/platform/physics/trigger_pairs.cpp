#include "platform/physics/trigger_pairs.h"

#include <algorithm>
#include <iterator>

namespace wk {

std::vector<TriggerPairs::Pair> TriggerPairs::Advance(std::vector<Pair> overlapping) {
    std::sort(overlapping.begin(), overlapping.end());
    overlapping.erase(std::unique(overlapping.begin(), overlapping.end()), overlapping.end());
    std::vector<Pair> entered;
    std::set_difference(overlapping.begin(), overlapping.end(), current_.begin(), current_.end(),
                        std::back_inserter(entered));
    current_ = std::move(overlapping);
    return entered;
}

void TriggerPairs::Forget(uint64_t serial) {
    std::erase_if(current_, [&](const Pair& p) { return p.first == serial || p.second == serial; });
}

}  // namespace wk
