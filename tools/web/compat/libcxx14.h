#pragma once
// What libc++ 14 (emscripten's) does not have yet of C++17 and C++20, as the standard has it:
//  - floating-point std::from_chars and std::to_chars: parsing as strtod does in the "C" locale without
//    leading blanks, a '+' or hex, and printing the shortest text that reads back as the same value, plain or
//    scientific, whichever is shorter;
//  - std::ranges::find with a projection.
// The web build includes this header in every file; desktop standard libraries have their own.
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>

namespace wk_charconv {

template <class T>
std::from_chars_result Parse(const char* first, const char* last, T& value) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    const bool hex = last - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
    if (p == last || !(std::isdigit(static_cast<unsigned char>(*p)) || *p == '.' || *p == 'i' || *p == 'I' ||
                       *p == 'n' || *p == 'N'))
        return {first, std::errc::invalid_argument};
    // strtod reads a hex float; the general format stops at the 'x'.
    const std::string text(first, hex ? p + 1 : last);
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    const T converted = static_cast<T>(parsed);
    if (errno == ERANGE || (std::isinf(converted) && !std::isinf(parsed)))
        return {stop, std::errc::result_out_of_range};
    if constexpr (sizeof(T) == sizeof(float)) {
        // Read as a float directly, so no double rounding happens on the way.
        errno = 0;
        value = std::strtof(text.c_str(), nullptr);
    } else {
        value = converted;
    }
    return {stop, std::errc{}};
}

template <class T>
std::to_chars_result Print(char* first, char* last, T value) {
    std::string out;
    if (std::signbit(value)) out = "-";
    const double magnitude = std::fabs(static_cast<double>(value));
    if (std::isnan(value)) {
        out += "nan";
    } else if (std::isinf(value)) {
        out += "inf";
    } else if (magnitude == 0) {
        out += "0";
    } else {
        // The fewest significant digits that read back as the same value.
        constexpr int kMaxDigits = sizeof(T) == sizeof(float) ? 9 : 17;
        char buffer[64];
        int digits = 1;
        for (; digits < kMaxDigits; ++digits) {
            std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, magnitude);
            if (static_cast<T>(std::strtod(buffer, nullptr)) == static_cast<T>(magnitude)) break;
        }
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, magnitude);
        std::string mantissa;
        const char* e = std::strchr(buffer, 'e');
        for (const char* c = buffer; c != e; ++c)
            if (*c != '.') mantissa += *c;
        while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
        const int exponent = std::atoi(e + 1);
        std::string scientific = mantissa.substr(0, 1);
        if (mantissa.size() > 1) scientific += "." + mantissa.substr(1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        scientific += tail;
        std::string fixed;
        const int length = static_cast<int>(mantissa.size());
        if (exponent >= 0 && length <= exponent + 1) {
            // A whole number is written plainly with all its digits, the exact value's.
            char whole[400];
            std::snprintf(whole, sizeof whole, "%.0f", magnitude);
            fixed = whole;
        } else if (exponent >= 0) {
            fixed = mantissa.substr(0, exponent + 1) + "." + mantissa.substr(exponent + 1);
        } else {
            fixed = "0." + std::string(-exponent - 1, '0') + mantissa;
        }
        out += fixed.size() <= scientific.size() ? fixed : scientific;
    }
    if (static_cast<std::ptrdiff_t>(out.size()) > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, out.data(), out.size());
    return {first + out.size(), std::errc{}};
}

}  // namespace wk_charconv

// Only where the standard library lacks them (the desktop builds test the functions above against their own).
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
namespace std {
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return wk_charconv::Parse(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return wk_charconv::Parse(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) { return wk_charconv::Print(first, last, value); }
inline to_chars_result to_chars(char* first, char* last, double value) {
    return wk_charconv::Print(first, last, value);
}
}  // namespace std

namespace std::ranges {
template <class Range, class T, class Projection = std::identity>
auto find(Range& range, const T& value, Projection projection = {}) {
    auto it = std::begin(range);
    for (; it != std::end(range); ++it)
        if (std::invoke(projection, *it) == value) break;
    return it;
}
}  // namespace std::ranges
#endif
