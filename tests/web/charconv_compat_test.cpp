// The web build's floating-point from_chars/to_chars (emscripten's libc++ 14 has none) must give what the
// desktop's standard library gives: input scripts and saved numbers are read and written with them, and the
// digest of a run depends on every one.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "../../tools/web/compat/libcxx14.h"

namespace {

template <class T>
std::string Standard(T value) {
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

template <class T>
std::string Compat(T value) {
    char buffer[64];
    const auto r = wk_charconv::Print(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

template <class T>
void ExpectSameParse(const std::string& text) {
    T standard = -7, compat = -7;
    const auto a = std::from_chars(text.data(), text.data() + text.size(), standard);
    const auto b = wk_charconv::Parse(text.data(), text.data() + text.size(), compat);
    EXPECT_EQ(a.ec, b.ec) << "'" << text << "'";
    if (a.ec != std::errc{}) return;
    EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data()) << "'" << text << "'";
    EXPECT_EQ(std::memcmp(&standard, &compat, sizeof(T)), 0) << "'" << text << "'";
}

TEST(WebCharconv, PrintsTheShortestTextAsTheStandardLibraryDoes) {
    const double cases[] = {0.0,     -0.0,  1.0,    0.5,     100000.0, 123456789.0, 1e21,   1e22, 1e-7,     0.1,
                            1.0 / 3, 307.0, 579.25, -2.5e-5, 1e300,    5e-324,      3.4e38, 1e16, 12345.678};
    for (double d : cases) {
        EXPECT_EQ(Compat(d), Standard(d));
        EXPECT_EQ(Compat(static_cast<float>(d)), Standard(static_cast<float>(d)));
    }
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        const uint64_t bits = random();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (!std::isfinite(d)) continue;
        ASSERT_EQ(Compat(d), Standard(d));
        const auto f = static_cast<float>(std::ldexp(static_cast<double>(random() % 1000000), -(int)(random() % 40)));
        ASSERT_EQ(Compat(f), Standard(f));
    }
}

TEST(WebCharconv, ParsesAsTheStandardLibraryDoes) {
    for (const char* text : {"0",
                             "-0",
                             "1.5",
                             "  2",
                             "+3",
                             "1e5x",
                             ".5",
                             "5.",
                             "-",
                             "",
                             "abc",
                             "0x1A",
                             "1e400",
                             "1e-400",
                             "inf",
                             "-nan",
                             "3.14159265358979323846",
                             "16.",
                             "1e",
                             "2e+3",
                             "307 579"}) {
        ExpectSameParse<double>(text);
        ExpectSameParse<float>(text);
    }
}

}  // namespace
