#include "platform/ui/text_layout.h"

#include <algorithm>
#include <array>

#include "platform/ui/font.h"

namespace wk {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

// Reads a colour mark body of 6 or 8 hex digits.
bool ParseHexColor(std::string_view body, Color& out) {
    if (body.size() != 6 && body.size() != 8) return false;
    // Alpha starts at 1, so a mark of six digits is opaque: ff8000 gives 1, 128/255, 0 and alpha
    // 1.
    std::array<float, 4> channel{1, 1, 1, 1};
    for (size_t i = 0; i < body.size(); i += 2) {
        const int hi = HexDigit(body[i]), lo = HexDigit(body[i + 1]);
        // `out` is written only after all digits are read, so a failed mark leaves it unchanged.
        if (hi < 0 || lo < 0) return false;
        channel[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    out = {channel[0], channel[1], channel[2], channel[3]};
    return true;
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Characters that should not start a line.
bool IsClosingPunctuation(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"。、，．・：；！？）」』】〉》〕｝ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?:;)]}%";
    return kClosing.find(c) != std::u32string_view::npos;
}

// Characters that should not end a line.
bool IsOpeningPunctuation(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（「『【〈《〔｛([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

// A line's width without its trailing spaces, as the font draws it (never less than its advances).
int TrimmedWidth(const std::vector<ColoredChar>& chars, const Font& font, int size) {
    size_t end = chars.size();
    while (end > 0 && IsSpace(chars[end - 1].c)) --end;
    int w = 0;
    // Kept between lines so that measuring needs no new memory.
    static thread_local std::string drawn;
    drawn.clear();
    for (size_t i = 0; i < end; ++i) {
        w += font.Advance(chars[i].c, size);
        AppendUtf8(drawn, chars[i].c);
    }
    return std::max(w, font.Width(drawn, size));
}

// Whether a line grows past `maxWidth` with `next`: by its advances, and near the edge by the font's own drawn
// width, which can be a few pixels more.
bool Overflows(const std::vector<ColoredChar>& chars, const ColoredChar& next, int advances, const Font& font, int size,
               int maxWidth) {
    if (advances > maxWidth) return true;
    if (advances <= maxWidth - size / 2) return false;
    static thread_local std::string drawn;
    drawn.clear();
    for (const ColoredChar& c : chars) AppendUtf8(drawn, c.c);
    AppendUtf8(drawn, next.c);
    return font.Width(drawn, size) > maxWidth;
}

}  // namespace

bool IsCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// After a run of spaces a break is allowed, but not before or within it. Otherwise one CJK
// neighbour is enough unless punctuation forbids it, so two Latin letters stay together.
bool CanBreakBetween(char32_t previous, char32_t next) {
    if (IsSpace(previous)) return !IsSpace(next);
    if (IsSpace(next)) return false;
    if (!IsCjk(previous) && !IsCjk(next)) return false;
    return !IsClosingPunctuation(next) && !IsOpeningPunctuation(previous);
}

std::vector<ColoredChar> ParseColorMarks(std::string_view utf8, Color base) {
    std::vector<ColoredChar> out;
    std::vector<Color> colors;
    ParseColorMarks(utf8, base, out, colors);
    return out;
}

// Marks are plain ASCII and a byte below 0x80 is never part of a longer character, so they are found in the
// bytes without decoding the whole text first.
void ParseColorMarks(std::string_view utf8, Color base, std::vector<ColoredChar>& out, std::vector<Color>& colors) {
    out.clear();
    // The base colour stays at the bottom of the stack, so back() below is valid at any time.
    colors.assign(1, base);
    for (size_t i = 0; i < utf8.size();) {
        if (utf8[i] == '[') {
            const size_t close = utf8.find(']', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view body = utf8.substr(i + 1, close - i - 1);
                Color color;
                if (body == "-") {
                    // A "[-]" with no open colour is still swallowed but changes nothing.
                    if (colors.size() > 1) colors.pop_back();
                    i = close + 1;
                    continue;
                }
                if (ParseHexColor(body, color)) {
                    colors.push_back(color);
                    i = close + 1;
                    continue;
                }
            }
        }
        // A '[' that opens no valid mark also lands here and stays as text. This call has to move
        // `i` on, as the loop header does not.
        const char32_t c = NextCodePoint(utf8, i);
        out.push_back({c, colors.back()});
    }
}

std::string StripColorMarks(std::string_view utf8) {
    std::u32string plain;
    for (const ColoredChar& c : ParseColorMarks(utf8, Color::white())) plain.push_back(c.c);
    return EncodeUtf8(plain);
}

void LayoutText(const std::vector<ColoredChar>& text, const Font& font, int size, int maxWidth, int spacingY,
                TextLayout& layout) {
    size_t count = 0;
    // Starts the next line in the storage of a line laid out before, when there is one.
    auto begin = [&]() -> size_t {
        if (count == layout.lines.size()) layout.lines.emplace_back();
        TextLine& fresh = layout.lines[count];
        fresh.chars.clear();
        fresh.width = 0;
        return count++;
    };
    auto finish = [&](TextLine& line) {
        line.width = TrimmedWidth(line.chars, font, size);
        while (!line.chars.empty() && IsSpace(line.chars.back().c)) line.chars.pop_back();
        layout.width = std::max(layout.width, line.width);
    };
    layout.width = 0;
    size_t current = begin();
    int width = 0;
    bool wrapped = false;
    for (const ColoredChar& ch : text) {
        if (ch.c == '\n') {
            finish(layout.lines[current]);
            current = begin();
            width = 0;
            wrapped = false;
            continue;
        }
        if (ch.c == '\r') continue;
        const int advance = font.Advance(ch.c, size);
        const std::vector<ColoredChar>& chars = layout.lines[current].chars;
        if (maxWidth > 0 && !chars.empty() && !IsSpace(ch.c) &&
            Overflows(chars, ch, width + advance, font, size, maxWidth)) {
            // Break at the last opportunity on the line; with none, cut the word here.
            size_t at = 0;
            for (size_t i = chars.size(); i > 0; --i)
                if (CanBreakBetween(chars[i - 1].c, i < chars.size() ? chars[i].c : ch.c)) {
                    at = i;
                    break;
                }
            if (at == 0) at = chars.size();
            const size_t next = begin();
            TextLine& broken = layout.lines[current];
            TextLine& carried = layout.lines[next];
            carried.chars.assign(broken.chars.begin() + static_cast<long>(at), broken.chars.end());
            broken.chars.resize(at);
            finish(broken);
            current = next;
            wrapped = true;
            width = 0;
            for (const ColoredChar& c : carried.chars) width += font.Advance(c.c, size);
        }
        TextLine& line = layout.lines[current];
        // A wrapped line does not start with the space it was broken at.
        if (wrapped && line.chars.empty() && IsSpace(ch.c)) continue;
        line.chars.push_back(ch);
        width += advance;
    }
    finish(layout.lines[current]);
    layout.lines.resize(count);
    const int lineHeight = font.LineHeight(size) + spacingY;
    const int lines = static_cast<int>(count);
    layout.height = lines > 0 ? font.Height(size) + (lines - 1) * lineHeight : 0;
}

}  // namespace wk
