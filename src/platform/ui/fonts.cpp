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

// Each localisation language with the language code fontconfig knows its script by.
struct LanguageScript {
    std::string_view language;
    const char* code;
};
constexpr std::array<LanguageScript, 13> kLanguages{{
    {"English", "en"},
    {"German", "de"},
    {"French", "fr"},
    {"Spanish", "es"},
    {"Italian", "it"},
    {"Portuguese", "pt"},
    {"Turkish", "tr"},
    {"Croatian", "hr"},
    {"Russian", "ru"},
    {"Vietnamese", "vi"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"ChineseTraditional", "zh-tw"},
}};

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

std::string PatternString(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    return FcPatternGetString(pattern, object, 0, &value) == FcResultMatch ? reinterpret_cast<const char*>(value) : "";
}

Font* Choose(const char* code, bool bold) {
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
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(code));
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            file = PatternString(match, FC_FILE);
            family = PatternString(match, FC_FAMILY);
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            FcLangSet* langs = nullptr;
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
    auto& face = L().faces[{file, index}];
    if (!face) face = std::make_unique<Font>(file, index, family, bold);
    chosen[key] = face.get();
    return face.get();
}

const char* CodeOf(std::string_view language) {
    for (const auto& l : kLanguages)
        if (l.language == language) return l.code;
    return kLanguages.front().code;
}

}  // namespace

Font* ForLanguage(std::string_view language, FontWeight weight) {
    return Choose(CodeOf(language), weight == FontWeight::Bold);
}

Font* Default(FontWeight weight) { return ForLanguage("English", weight); }

Font* Covering(std::string_view utf8, Font* preferred) {
    if (preferred && preferred->ProvidesAll(utf8)) return preferred;
    const bool bold = preferred && preferred->bold();
    for (const auto& l : kLanguages)
        if (Font* f = Choose(l.code, bold); f && f->ProvidesAll(utf8)) return f;
    return nullptr;
}

}  // namespace wk::Fonts
