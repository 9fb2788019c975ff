/*
 * Turns the device's system language name into a localisation language and a font, through one
 * table that is searched in both directions. Choose looks the name up, falls back to English with
 * the Latin font, and then sets the shared Localization language and the current font. The
 * localisation table has to be loaded before Choose runs, because SetLanguage refuses a language
 * that has no column. GiveFont works apart from this and changes a single label.
 */
#include "platform/ui/language_choice.h"

#include <array>

#include "platform/core/game_object.h"
#include "platform/ui/fonts.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"

namespace wk::Language {
namespace {

struct Row {
    std::string_view system;
    std::string_view language;
    Script script;
};
// Compared exactly: "ChineseSimplified" and every other name fall back to English.
constexpr std::array<Row, 12> kMapping{{
    {"German", "German", Script::Latin},
    {"French", "French", Script::Latin},
    {"Spanish", "Spanish", Script::Latin},
    {"Italian", "Italian", Script::Latin},
    {"Portuguese", "Portuguese", Script::Latin},
    {"Turkish", "Turkish", Script::Latin},
    {"SerboCroatian", "Croatian", Script::Latin},
    {"Russian", "Russian", Script::Cyrillic},
    {"Vietnamese", "Vietnamese", Script::Vietnamese},
    {"Japanese", "Japanese", Script::Japanese},
    {"Korean", "Korean", Script::Korean},
    {"ChineseTraditional", "ChineseTraditional", Script::ChineseTraditional},
}};

constexpr std::string_view kEnglish = "English";

}  // namespace

SceneFonts SceneFonts::Installed() {
    return {Fonts::ForLanguage(kEnglish),   Fonts::ForLanguage("Korean"),
            Fonts::ForLanguage("Japanese"), Fonts::ForLanguage("ChineseTraditional"),
            Fonts::ForLanguage("Russian"),  Fonts::ForLanguage("Vietnamese")};
}

Font* SceneFonts::For(Script script) const {
    switch (script) {
        case Script::Cyrillic:
            return ruFont;
        case Script::Vietnamese:
            return vnFont;
        case Script::Korean:
            return krFont;
        case Script::Japanese:
            return jaFont;
        case Script::ChineseTraditional:
            return chFont;
        case Script::Latin:
            break;
    }
    // Latin leaves the switch to end here, so every path returns a font.
    return enFont;
}

std::optional<Mapped> Lookup(std::string_view systemName) {
    for (const Row& row : kMapping)
        if (row.system == systemName) return Mapped{row.language, row.script};
    return std::nullopt;
}

Choice Choose(std::string_view systemName, const SceneFonts& fonts) {
    const std::optional<Mapped> mapped = Lookup(systemName);
    // "SerboCroatian" gives Croatian, enFont and true. "English" has no row, so it gives English
    // and enFont through the fallback, with `mapped` false.
    Choice choice{std::string(mapped ? mapped->language : kEnglish), fonts.For(mapped ? mapped->script : Script::Latin),
                  mapped.has_value()};
    Localization::SetLanguage(choice.language);
    Fonts::SetCurrent(choice.font);
    return choice;
}

void GiveFont(GameObject* root, std::string_view path, Font* font, int size) {
    if (!root) return;
    Transform* at = path.empty() ? &root->transform() : root->transform().Find(path);
    Label* label = at ? at->gameObject().GetComponent<Label>() : nullptr;
    if (!label) return;
    label->font = font;
    // Zero or a negative size keeps the label's own.
    if (size > 0) label->fontSize = size;
}

// Lookup the other way round. "English" comes back unchanged, and Choose turns it into English
// again by its fallback.
std::string SystemNameOf(std::string_view name) {
    for (const Row& row : kMapping)
        if (row.language == name) return std::string(row.system);
    return std::string(name);
}

}  // namespace wk::Language
