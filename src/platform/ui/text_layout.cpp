#include "platform/ui/text_layout.h"

#include <algorithm>
#include <array>

#include "platform/ui/font.h"

namespace wk {
namespace {

int HexDigit(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

// Reads a colour mark body of 6 or 8 hex digits.
bool ParseHexColor(std::u32string_view body, Color& out) {
    if (body.size() != 6 && body.size() != 8) return false;
    std::array<float, 4> channel{1, 1, 1, 1};
    for (size_t i = 0; i < body.size(); i += 2) {
        const int hi = HexDigit(body[i]), lo = HexDigit(body[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channel[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    out = {channel[0], channel[1], channel[2], channel[3]};
    return true;
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

bool IsClosingPunctuation(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"。、，．・：；！？）」』】〉》〕｝ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?:;)]}%";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool IsOpeningPunctuation(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（「『【〈《〔｛([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

int TrimmedWidth(const std::vector<ColoredChar>& chars, const std::vector<int>& advances) {
    size_t end = chars.size();
    while (end > 0 && IsSpace(chars[end - 1].c)) --end;
    int w = 0;
    for (size_t i = 0; i < end; ++i) w += advances[i];
    return w;
}

}  // namespace

bool IsCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool CanBreakBetween(char32_t previous, char32_t next) {
    if (IsSpace(previous)) return !IsSpace(next);
    if (IsSpace(next)) return false;
    if (!IsCjk(previous) && !IsCjk(next)) return false;
    return !IsClosingPunctuation(next) && !IsOpeningPunctuation(previous);
}

std::vector<ColoredChar> ParseColorMarks(std::string_view utf8, Color base) {
    const std::u32string text = DecodeUtf8(utf8);
    std::vector<Color> stack{base};
    std::vector<ColoredChar> out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '[') {
            const size_t close = text.find(']', i + 1);
            if (close != std::u32string::npos) {
                const std::u32string_view body(text.data() + i + 1, close - i - 1);
                Color color;
                if (body == U"-") {
                    if (stack.size() > 1) stack.pop_back();
                    i = close;
                    continue;
                }
                if (ParseHexColor(body, color)) {
                    stack.push_back(color);
                    i = close;
                    continue;
                }
            }
        }
        out.push_back({text[i], stack.back()});
    }
    return out;
}

std::string StripColorMarks(std::string_view utf8) {
    std::u32string plain;
    for (const ColoredChar& c : ParseColorMarks(utf8, Color::white())) plain.push_back(c.c);
    return EncodeUtf8(plain);
}

TextLayout LayoutText(const std::vector<ColoredChar>& text, const Font& font, int size, int maxWidth, int spacingY) {
    TextLayout layout;
    TextLine line;
    std::vector<int> advances;
    int width = 0;
    bool wrapped = false;
    auto finish = [&]() {
        line.width = TrimmedWidth(line.chars, advances);
        while (!line.chars.empty() && IsSpace(line.chars.back().c)) line.chars.pop_back();
        layout.width = std::max(layout.width, line.width);
        layout.lines.push_back(std::move(line));
        line = {};
        advances.clear();
        width = 0;
    };
    for (const ColoredChar& ch : text) {
        if (ch.c == '\n') {
            finish();
            wrapped = false;
            continue;
        }
        if (ch.c == '\r') continue;
        const int advance = font.Advance(ch.c, size);
        if (maxWidth > 0 && !line.chars.empty() && width + advance > maxWidth && !IsSpace(ch.c)) {
            // Break at the last opportunity on the line; with none, cut the word here.
            size_t at = 0;
            for (size_t i = line.chars.size(); i > 0; --i)
                if (CanBreakBetween(line.chars[i - 1].c, i < line.chars.size() ? line.chars[i].c : ch.c)) {
                    at = i;
                    break;
                }
            if (at == 0) at = line.chars.size();
            std::vector<ColoredChar> carried(line.chars.begin() + static_cast<long>(at), line.chars.end());
            std::vector<int> carriedAdvances(advances.begin() + static_cast<long>(at), advances.end());
            line.chars.resize(at);
            advances.resize(at);
            finish();
            wrapped = true;
            line.chars = std::move(carried);
            advances = std::move(carriedAdvances);
            for (int a : advances) width += a;
        }
        // A wrapped line does not start with the space it was broken at.
        if (wrapped && line.chars.empty() && IsSpace(ch.c)) continue;
        line.chars.push_back(ch);
        advances.push_back(advance);
        width += advance;
    }
    finish();
    const int lineHeight = font.LineHeight(size) + spacingY;
    const int count = static_cast<int>(layout.lines.size());
    layout.height = count > 0 ? font.Height(size) + (count - 1) * lineHeight : 0;
    return layout;
}

}  // namespace wk
