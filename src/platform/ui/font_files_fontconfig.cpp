#include <fontconfig/fontconfig.h>

#include <cstdlib>

#include "platform/ui/font_files.h"

namespace wk {
namespace {
std::string PatternString(FcPattern* pattern, const char* object) {
    FcChar8* value = nullptr;
    return FcPatternGetString(pattern, object, 0, &value) == FcResultMatch ? reinterpret_cast<const char*>(value) : "";
}
}  // namespace

FontFile FindFontFile(const char* familyName, const char* code, bool bold) {
    static const bool ready = [] {
        if (FcInit() != FcTrue) return false;
        // Fontconfig keeps caches for the program; hand them back at exit so leak checkers see none.
        std::atexit(FcFini);
        return true;
    }();
    FontFile found;
    if (!ready) return found;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(familyName));
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(code));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        found.file = PatternString(match, FC_FILE);
        found.family = PatternString(match, FC_FAMILY);
        FcPatternGetInteger(match, FC_INDEX, 0, &found.index);
        FcLangSet* langs = nullptr;
        found.covers = FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
                       FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(code)) != FcLangDifferentLang;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

}  // namespace wk
