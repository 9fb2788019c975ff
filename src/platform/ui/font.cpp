#include "platform/ui/font.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/core/log.h"

namespace wk {
namespace {

constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;
// Glyph coverage does not depend on the size: ask at one size only.
constexpr int kProbeSize = 32;

// The static initialiser runs once for the process. A failed start is only logged here; opening a
// face then fails and reports its own error.
void EnsureTtf() {
    static const bool ready = [] {
        if (TTF_Init() != 0) Log::Error("cannot start the font engine: {}", TTF_GetError());
        return true;
    }();
    (void)ready;
}

}  // namespace

// Owns the opened faces of one Font, keyed by clamped pixel size, and closes them with it.
struct Font::Faces {
    std::map<int, TTF_Font*> bySize;
    bool broken = false;
    ~Faces() {
        for (auto& [size, face] : bySize) TTF_CloseFont(face);
    }
    // The face opened at a pixel size (clamped), opened on first use; nullptr when the file cannot be read.
    TTF_Font* At(const Font& font, int size) {
        size = std::clamp(size, kMinSize, kMaxSize);
        if (auto it = bySize.find(size); it != bySize.end()) return it->second;
        // One failed open marks the file as broken, so the error is logged once and not on each
        // frame's measuring. Sizes opened earlier are found above and keep working.
        if (broken) return nullptr;
        EnsureTtf();
        TTF_Font* face = TTF_OpenFontIndex(font.path().c_str(), size, font.faceIndex());
        if (!face) {
            Log::Error("cannot open font {} (face {}): {}", font.path(), font.faceIndex(), TTF_GetError());
            broken = true;
            return nullptr;
        }
        // Layout adds up single advances, so drawing must not kern either or the two would disagree.
        TTF_SetFontKerning(face, 0);
        TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        bySize.emplace(size, face);
        return face;
    }
};

Font::Font(std::string path, int faceIndex, std::string family, bool bold)
    : path_(std::move(path)),
      faceIndex_(faceIndex),
      family_(std::move(family)),
      bold_(bold),
      faces_(std::make_unique<Faces>()) {}

Font::~Font() = default;

bool Font::valid() const { return faces_->At(*this, kProbeSize) != nullptr; }

bool Font::Provides(char32_t c) const {
    TTF_Font* face = faces_->At(*this, kProbeSize);
    return face && TTF_GlyphIsProvided32(face, static_cast<Uint32>(c)) != 0;
}

// Characters below 0x20 are skipped. An invalid byte decodes to U+FFFD, so the face needs a glyph
// for that one too.
bool Font::ProvidesAll(std::string_view utf8) const {
    for (char32_t c : DecodeUtf8(utf8))
        if (c >= 0x20 && !Provides(c)) return false;
    return true;
}

// Without a face the size itself stands in, so line steps stay usable.
int Font::LineHeight(int size) const {
    TTF_Font* face = faces_->At(*this, size);
    return face ? TTF_FontLineSkip(face) : size;
}

int Font::Height(int size) const {
    TTF_Font* face = faces_->At(*this, size);
    return face ? TTF_FontHeight(face) : size;
}

int Font::Advance(char32_t c, int size) const {
    TTF_Font* face = faces_->At(*this, size);
    int minx, maxx, miny, maxy, advance = 0;
    if (!face || TTF_GlyphMetrics32(face, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
    return advance;
}

int Font::Width(const std::string& utf8, int size) const {
    TTF_Font* face = faces_->At(*this, size);
    int w = 0, h = 0;
    if (!face || utf8.empty() || TTF_SizeUTF8(face, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

void Font::Rasterize(const std::string& utf8, int size, Coverage& out) const {
    // Set before the early returns, so a failure leaves an empty picture; alpha may still hold old
    // bytes then, and width and height decide what counts.
    out.width = out.height = 0;
    TTF_Font* face = faces_->At(*this, size);
    if (!face || utf8.empty()) return;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(face, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return;
    // Fixing the format puts alpha in the top byte of each 32-bit pixel, which the shift by 24
    // below relies on.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!argb) return;
    out.width = argb->w;
    out.height = argb->h;
    out.alpha.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < out.width; ++x)
            out.alpha[static_cast<size_t>(y) * out.width + x] = static_cast<uint8_t>(row[x] >> 24);
    }
    SDL_FreeSurface(argb);
}

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is enough room.
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) out.push_back(NextCodePoint(s, i));
    return out;
}

char32_t NextCodePoint(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
    // cannot start a character.
    const int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    // A sequence cut off by the end of the text is refused before its missing bytes are read. Only
    // one byte is consumed, so decoding always advances.
    if (extra < 0 || (extra > 0 && i + extra >= s.size())) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the payload bits of the lead byte. For C3 A9, extra is 1: C3 & 1F = 3, then (3 << 6) |
    // 29 = E9, which is é.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
        const auto nb = static_cast<unsigned char>(s[i + k]);
        if ((nb & 0xC0) != 0x80) ok = false;
        c = (c << 6) | (nb & 0x3F);
    }
    // After a bad continuation byte only the lead is skipped, so a valid character right behind it
    // is still decoded.
    i += ok ? extra + 1 : 1;
    return ok ? c : 0xFFFD;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

// Splits the value into groups of six bits behind a lead byte that gives the length: U+20AC takes
// the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80)
        out += static_cast<char>(c);
    else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace wk
