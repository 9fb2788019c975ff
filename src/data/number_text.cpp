/*
 * Turns text into numbers with std::from_chars, which takes neither leading spaces nor a plus
 * sign, and yields nothing unless the whole text was consumed.
 */
#include "data/number_text.h"

#include <charconv>
#include <cmath>

namespace wk {
namespace {
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // For "12x" the parse succeeds and stops at the x, so the end check is what rejects it.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}
}  // namespace

std::optional<int32_t> ParseInt32(std::string_view text) { return ParseWhole<int32_t>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseWhole<int64_t>(text); }

std::optional<float> ParseFiniteFloat(std::string_view text) {
    float value = 0.f;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars also accepts "inf" and "nan", hence the finiteness test.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace wk
