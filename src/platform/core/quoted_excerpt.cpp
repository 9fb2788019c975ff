/*
 * Escapes the kept bytes one by one; with limit 3, abcdef becomes "abc..." (6 bytes). The limit
 * counts input bytes, so escapes can make the result longer.
 */
#include "platform/core/quoted_excerpt.h"

#include <fmt/format.h>

namespace wk {

std::string QuotedExcerpt(std::string_view text, std::size_t limit) {
    const std::string_view shown = text.substr(0, limit);
    std::string out = "\"";
    for (const char c : shown) {
        // Where char is signed, bytes from 0x80 up would otherwise be negative.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte > 0x7e) {
            out += fmt::format("\\x{:02x}", byte);
        } else {
            out += c;
        }
    }
    if (shown.size() < text.size()) return out + fmt::format("...\" ({} bytes)", text.size());
    return out + '"';
}

}  // namespace wk
