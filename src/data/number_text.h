#pragma once
// Strict, locale-independent parsing of numbers from text: the whole text must be the number.
#include <cstdint>
#include <optional>
#include <string_view>

namespace wk {

// The decimal whole number the text spells ("-12", not "+12", " 12" or "12x"); empty when it spells none or overflows.
std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
// The finite decimal number the text spells ("1.5", "-2e3"); empty for anything else, infinities and NaN included.
std::optional<float> ParseFiniteFloat(std::string_view text);

}  // namespace wk
