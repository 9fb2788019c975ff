#pragma once
// The fonts of the game's languages, found through fontconfig by family when first asked for and kept for the
// program, and the font of the scene's language.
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
// The font of the scene's language, which labels without a font of their own are drawn with; the Latin font
// until a scene chooses its language.
Font* Current();
// Makes `font` the scene's language font (nullptr: back to the Latin font).
void SetCurrent(Font* font);
// A font of the game's languages that has every character of the text, preferring `preferred`;
// nullptr when none has them all.
Font* Covering(std::string_view utf8, Font* preferred = nullptr);
}  // namespace Fonts

}  // namespace wk
