// A browser has no fontconfig: the fonts come in the content package, under fonts/ in the asset root, with
// their licences beside them (tools/web/package.sh puts them there).
#include <array>
#include <filesystem>
#include <string_view>

#include "platform/core/resources.h"
#include "platform/ui/font_files.h"

namespace wk {
namespace {

struct PackagedFont {
    std::string_view family;
    const char* regular;
    const char* bold;
};
// The families the game asks for, each with its files in the package; the Latin font stands in for the rest.
constexpr std::array<PackagedFont, 4> kPackaged{{
    {"DejaVu Sans", "DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
    {"Noto Sans CJK JP", "NotoSansCJKjp-Regular.otf", "NotoSansCJKjp-Bold.otf"},
    {"Noto Sans CJK KR", "NotoSansCJKkr-Regular.otf", "NotoSansCJKkr-Bold.otf"},
    {"Noto Sans CJK TC", "NotoSansCJKtc-Regular.otf", "NotoSansCJKtc-Bold.otf"},
}};

}  // namespace

FontFile FindFontFile(const char* family, const char* /*languageCode*/, bool bold) {
    const PackagedFont* pick = &kPackaged.front();
    for (const auto& f : kPackaged)
        if (f.family == family) pick = &f;
    const std::filesystem::path file =
        std::filesystem::path(Resources::Root()) / "fonts" / (bold ? pick->bold : pick->regular);
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {};
    // Each packaged font holds the characters of the game's texts in its languages.
    return {file.string(), std::string(pick->family), 0, pick->family == family};
}

}  // namespace wk
