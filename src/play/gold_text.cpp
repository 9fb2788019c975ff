#include "play/gold_text.h"

#include <fmt/format.h>

namespace wk {

std::string GoldText(int64_t gold) {
    // The magnitude as unsigned, so the smallest int64 has one too.
    const uint64_t magnitude = gold < 0 ? uint64_t{0} - static_cast<uint64_t>(gold) : static_cast<uint64_t>(gold);
    std::string digits = std::to_string(magnitude);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return fmt::format("{}{} G", gold < 0 ? "-" : "", digits);
}

}  // namespace wk
