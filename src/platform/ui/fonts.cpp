/*
 * Picks a font for a language by asking fontconfig, and remembers both the answer and the opened
 * Font for the rest of the program. ForLanguage(), Default() and Covering() all go through
 * Choose(), which does the lookup once per language code and weight. The callers get plain
 * pointers; the Library keeps ownership. The current font is a separate pointer that falls back to
 * the default while it is null. There is no locking around this shared state.
 */
#include "platform/ui/fonts.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/log.h"
#include "platform/ui/font.h"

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

// Copies the text, because the value belongs to the pattern and goes away with it. A missing
// property gives an empty string.
std::string PatternString(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    return FcPatternGetString(pattern, object, 0, &value) == FcResultMatch ? reinterpret_cast<const char*>(value) : "";
}

// Looks in the cache first, then builds a fontconfig pattern and takes the closest match. A null
// result is cached as well, so a failed lookup is neither repeated nor logged again.
Font* Choose(const LanguageScript& script, bool bold) {
    const char* code = script.code;
    auto& chosen = L().chosen;
    const auto key = std::make_pair(std::string(code), bold);
    if (auto it = chosen.find(key); it != chosen.end()) return it->second;

    static const bool ready = [] {
        if (FcInit() != FcTrue) return false;
        // Fontconfig keeps caches for the program; hand them back at exit so leak checkers see none.
        std::atexit(FcFini);
        return true;
    }();
    std::string file, family;
    int index = 0;
    bool covers = false;
    if (ready) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(script.family));
        // Families are tried in the order added, so this one matters only when the script's own
        // family is missing.
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(code));
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        // Fontconfig expects both substitutions before matching: the first applies the user's
        // configuration, the second fills in properties still unset.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            file = PatternString(match, FC_FILE);
            family = PatternString(match, FC_FAMILY);
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            FcLangSet* langs = nullptr;
            // FcFontMatch() returns the nearest font even if it lacks the language, so coverage is
            // checked separately. A font listing the same language for another territory counts as
            // covering it.
            covers = FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
                     FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(code)) != FcLangDifferentLang;
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    if (file.empty()) {
        Log::Error("no font found for language {}", code);
        chosen[key] = nullptr;
        return nullptr;
    }
    if (!covers) Log::Warning("no installed font covers language {}; using {}", code, family);
    // Two languages matched to the same file and index, as German and French are with DejaVu Sans,
    // share one Font and its opened sizes.
    auto& face = L().faces[{file, index}];
    if (!face) face = std::make_unique<Font>(file, index, family, bold);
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
