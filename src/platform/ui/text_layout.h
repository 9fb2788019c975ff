#pragma once
// Text into lines: inline colour marks, line breaks, and wrapping at a width between words or between any
// two CJK characters.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace wk {

class Font;

// A character with the colour it is drawn in.
struct ColoredChar {
    char32_t c;
    Color color;
};

// "[rrggbb]" or "[rrggbbaa]" (hex, either case) starts a colour, "[-]" goes back to the one before;
// anything else in brackets is text. The result keeps every other character with its colour.
std::vector<ColoredChar> ParseColorMarks(std::string_view utf8, Color base);
// The same into `out`, reusing its storage; `colors` is working space the caller keeps so that parsing the next
// text needs no new memory.
void ParseColorMarks(std::string_view utf8, Color base, std::vector<ColoredChar>& out, std::vector<Color>& colors);
// The text without its colour marks.
std::string StripColorMarks(std::string_view utf8);

struct TextLine {
    std::vector<ColoredChar> chars;
    // The width the font draws the line at (at least the sum of the advances), trailing spaces left out, in pixels.
    int width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    // The widest line and the height of all lines, in pixels.
    int width = 0;
    int height = 0;
};

// Lays text out into `layout`, reusing the storage of its lines: breaks at "\n" and, when `maxWidth` > 0, wraps
// lines wider than it; a word wider than a line is cut. Lines are `font.LineHeight(size) + spacingY` apart.
void LayoutText(const std::vector<ColoredChar>& text, const Font& font, int size, int maxWidth, int spacingY,
                TextLayout& layout);

// Whether a line may break between these two characters (after a space; around CJK characters unless the
// next one is closing punctuation or the previous one opening punctuation).
bool CanBreakBetween(char32_t previous, char32_t next);
bool IsCjk(char32_t c);

}  // namespace wk
