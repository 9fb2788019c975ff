#pragma once
// A short, escaped piece of outside input for messages: a 100 MB word or raw control bytes never reach a log
// line or a terminal as they are.
#include <cstddef>
#include <string>
#include <string_view>

namespace wk {

// How many bytes of the input a message quotes by default.
inline constexpr std::size_t kExcerptBytes = 40;
// Paths are quoted longer: the end of a path is what tells a reader which file.
inline constexpr std::size_t kPathExcerptBytes = 256;

// The first `limit` bytes of `text` in double quotes, with quotes and backslashes escaped and every byte outside
// printable ASCII as \xNN; a cut text ends in "..." and says how long it was.
std::string QuotedExcerpt(std::string_view text, std::size_t limit = kExcerptBytes);

}  // namespace wk
