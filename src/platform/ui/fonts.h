#pragma once
// The fonts of the game's languages, found through fontconfig when first asked for and kept for the program.
#include <string_view>

namespace wk {

class Font;

enum class FontWeight { Regular, Bold };

namespace Fonts {
// The font that draws a localisation language ("English" … "ChineseTraditional"); names the game does not
// know get the Latin font. Never null: when no installed font covers the language, the best match is kept
// and one line is logged.
Font* ForLanguage(std::string_view language, FontWeight weight = FontWeight::Regular);
// The Latin-script font (English and the other European languages).
Font* Default(FontWeight weight = FontWeight::Regular);
// A font of the game's languages that has every character of the text, preferring `preferred`;
// nullptr when none has them all.
Font* Covering(std::string_view utf8, Font* preferred = nullptr);
}  // namespace Fonts

}  // namespace wk
