/*
 * Turns amounts into shop text, with grouping kept apart from the currency mark.
 */
#include "progression/price_text.h"

namespace wk {

std::string PriceText::Grouped(int64_t amount) {
    const bool negative = amount < 0;
    // Negating in unsigned arithmetic also handles the smallest int64_t, whose positive value
    // doesn't fit the signed type.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
    std::string digits = std::to_string(magnitude);
    // Works from the right so that earlier positions stay valid: 1234567 becomes 1234,567 and then
    // 1,234,567. Stopping above 0 keeps 123 free of a leading comma.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return negative ? "-" + digits : digits;
}

std::string PriceText::Gold(int64_t amount) { return (amount == 0 ? std::string() : Grouped(amount)) + " G"; }

}  // namespace wk
