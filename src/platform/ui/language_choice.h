#pragma once
// Which localisation language and which font a scene takes for the device's system language.
#include <optional>
#include <string>
#include <string_view>

namespace wk {

class Font;
class GameObject;

namespace Language {

// The scripts the game's languages are written in; each has its font.
enum class Script { Latin, Cyrillic, Vietnamese, Korean, Japanese, ChineseTraditional };

// The six fonts a scene gives its labels, one per script.
struct SceneFonts {
    Font* enFont = nullptr;
    Font* krFont = nullptr;
    Font* jaFont = nullptr;
    Font* chFont = nullptr;
    Font* ruFont = nullptr;
    Font* vnFont = nullptr;

    // The installed fonts of the six scripts (never null, see Fonts::ForLanguage).
    static SceneFonts Installed();
    // The font of a script.
    Font* For(Script script) const;
};

struct Mapped {
    std::string_view language;
    Script script;
};
// The localisation language and script of a system language name ("SerboCroatian" gives "Croatian");
// nothing for a name the game does not map, English included.
std::optional<Mapped> Lookup(std::string_view systemName);

struct Choice {
    std::string language;
    Font* font = nullptr;
    // False when the system language is not one the game maps: the scene then runs in English.
    bool mapped = false;
};
// Sets the localisation language and the scene's language font for a system language name; an unmapped
// name gives English with the Latin font.
Choice Choose(std::string_view systemName, const SceneFonts& fonts);

// Gives the label at `path` below `root` ("" for the root itself) the font and, when `size` is above 0, that
// size; a missing root, path or label is skipped, so a list may name screens a scene does not have yet.
void GiveFont(GameObject* root, std::string_view path, Font* font, int size = 0);

// The system language name that chooses a language given by its localisation name ("Croatian" gives
// "SerboCroatian"); any other name is returned as it is.
std::string SystemNameOf(std::string_view name);

}  // namespace Language
}  // namespace wk
