#pragma once
// One font face from a file (a collection index for .ttc files), usable at any pixel size.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wk {

class Font {
public:
    Font(std::string path, int faceIndex, std::string family, bool bold);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return path_; }
    int faceIndex() const { return faceIndex_; }
    const std::string& family() const { return family_; }
    bool bold() const { return bold_; }
    // False when the file could not be opened; such a font measures and draws nothing.
    bool valid() const;

    // Whether the face has a glyph for the character.
    bool Provides(char32_t c) const;
    // Whether the face has every visible character of UTF-8 text (line breaks and tabs need none).
    bool ProvidesAll(std::string_view utf8) const;

    // Distance between baselines at a size, in pixels.
    int LineHeight(int size) const;
    // Height of one rendered line at a size, in pixels.
    int Height(int size) const;
    // Horizontal advance of one character at a size, in pixels.
    int Advance(char32_t c, int size) const;
    // Width of UTF-8 text drawn on one line at a size, as Rasterize draws it: the renderer places glyphs at
    // fractional positions and keeps each glyph's whole ink, so this can exceed the sum of the advances.
    int Width(const std::string& utf8, int size) const;

    // Coverage (0..255, row-major) of UTF-8 text drawn on one line at a size; `width` x `height` pixels.
    struct Coverage {
        int width = 0, height = 0;
        std::vector<uint8_t> alpha;
    };
    // Draws UTF-8 text on one line at a size into `out`, reusing its storage; 0 x 0 when nothing can be drawn.
    void Rasterize(const std::string& utf8, int size, Coverage& out) const;

private:
    struct Faces;
    std::string path_;
    int faceIndex_;
    std::string family_;
    bool bold_;
    std::unique_ptr<Faces> faces_;
};

// Decodes UTF-8 into code points (invalid bytes become U+FFFD).
std::u32string DecodeUtf8(std::string_view utf8);
// The code point starting at byte `at`, moving `at` past it; an invalid byte is one U+FFFD. `at` < size.
char32_t NextCodePoint(std::string_view utf8, size_t& at);
// Encodes code points as UTF-8.
std::string EncodeUtf8(std::u32string_view text);
// Appends one code point to `out` as UTF-8.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace wk
