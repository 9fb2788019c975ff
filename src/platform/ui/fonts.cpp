#include "platform/ui/fonts.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/log.h"
#include "platform/ui/font.h"
#include "platform/ui/font_files.h"

namespace wk::Fonts {
namespace {

// Each localisation language with the family that draws it (DejaVu Sans covers Latin, Cyrillic and
// Vietnamese; the CJK collection has one face per script) and the language code fontconfig knows it by,
// used when that family is not installed.
struct LanguageScript {
    std::string_view language;
    const char* code;
    const char* family;
};
// Order matters: the first entry serves unknown language names, and Covering() tries the entries
// from top to bottom.
constexpr std::array<LanguageScript, 13> kLanguages{{
    {"English", "en", "DejaVu Sans"},
    {"German", "de", "DejaVu Sans"},
    {"French", "fr", "DejaVu Sans"},
    {"Spanish", "es", "DejaVu Sans"},
    {"Italian", "it", "DejaVu Sans"},
    {"Portuguese", "pt", "DejaVu Sans"},
    {"Turkish", "tr", "DejaVu Sans"},
    {"Croatian", "hr", "DejaVu Sans"},
    {"Russian", "ru", "DejaVu Sans"},
    {"Vietnamese", "vi", "DejaVu Sans"},
    {"Japanese", "ja", "Noto Sans CJK JP"},
    {"Korean", "ko", "Noto Sans CJK KR"},
    {"ChineseTraditional", "zh-tw", "Noto Sans CJK TC"},
}};

// The first map owns the fonts and the second only points into it. Entries are not removed, so
// handed-out pointers stay good while the library lives.
struct Library {
    // Faces by file and index, so languages that share a file share one Font.
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> faces;
    // The chosen font per (language code, bold).
    std::map<std::pair<std::string, bool>, Font*> chosen;
};

Library& L() {
    static Library library;
    return library;
}

Font* Choose(const LanguageScript& script, bool bold) {
    const char* code = script.code;
    auto& chosen = L().chosen;
    const auto key = std::make_pair(std::string(code), bold);
    if (auto it = chosen.find(key); it != chosen.end()) return it->second;

    const FontFile found = FindFontFile(script.family, code, bold);
    if (found.file.empty()) {
        Log::Error("no font found for language {}", code);
        chosen[key] = nullptr;
        return nullptr;
    }
    if (!found.covers) Log::Warning("no installed font covers language {}; using {}", code, found.family);
    auto& face = L().faces[{found.file, found.index}];
    if (!face) face = std::make_unique<Font>(found.file, found.index, found.family, bold);
    chosen[key] = face.get();
    return face.get();
}

const LanguageScript& ScriptOf(std::string_view language) {
    for (const auto& l : kLanguages)
        if (l.language == language) return l;
    return kLanguages.front();
}

// Not owned; whoever sets it must keep the font alive or reset it to null.
Font* current = nullptr;

}  // namespace

Font* ForLanguage(std::string_view language, FontWeight weight) {
    return Choose(ScriptOf(language), weight == FontWeight::Bold);
}

void SetCurrent(Font* font) { current = font; }

Font* Current() { return current ? current : Default(); }

Font* Default(FontWeight weight) { return ForLanguage("English", weight); }

// Tries `preferred` first, then the table's fonts in the same weight, or regular when there is no
// preference. A search that fails has looked up and probed the font of every language.
Font* Covering(std::string_view utf8, Font* preferred) {
    if (preferred && preferred->ProvidesAll(utf8)) return preferred;
    const bool bold = preferred && preferred->bold();
    for (const auto& l : kLanguages)
        if (Font* f = Choose(l, bold); f && f->ProvidesAll(utf8)) return f;
    return nullptr;
}

}  // namespace wk::Fonts
