/*
 * Checks that choosing a language by the system's name for it also switches the shared state
 * behind the UI: the current language in Localization and the current font in Fonts. The fixture
 * loads a one-key table before the test body runs and resets both afterwards, so a choice made in
 * one test does not leak into the next. The tests cover the name mapping in both directions, the
 * characters the script fonts can draw, and digit grouping, which follows whichever language was
 * set last.
 */
#include "platform/ui/language_choice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/engine_fixture.h"
#include "platform/ui/font.h"
#include "platform/ui/fonts.h"
#include "platform/ui/localization.h"

namespace wk::test {
namespace {

// A table with the thirteen columns and one key, so every language can be set.
std::string ThirteenColumns() {
    // Header and row grow in the same loop, so the row has a cell for each language column
    // whatever kLanguages holds.
    std::string header = "KEY", row = "Shop";
    for (std::string_view language : Localization::kLanguages) {
        header += "," + std::string(language);
        row += ",x";
    }
    return header + "\n" + row;
}

class LanguageChoiceTest : public EngineTest {
protected:
    LanguageChoiceTest() { Localization::Load(ThirteenColumns()); }
    ~LanguageChoiceTest() override {
        Fonts::SetCurrent(nullptr);
        Localization::Clear();
    }
    // Initialised before the constructor body, so the fonts are collected before the table is
    // loaded.
    const Language::SceneFonts fonts = Language::SceneFonts::Installed();
};

TEST_F(LanguageChoiceTest, SystemLanguagesMapToTheirLanguageAndScriptFontAndAnyOtherToEnglish) {
    // The font is a pointer to member, so a row names a slot that is resolved against the
    // fixture's fonts. "Croatian" is the table's column name and not a system name, so it falls to
    // English, as does "german", because case matters.
    const struct {
        const char* system;
        const char* language;
        Font* Language::SceneFonts::*font;
        bool mapped;
    } cases[] = {
        {"German", "German", &Language::SceneFonts::enFont, true},
        {"French", "French", &Language::SceneFonts::enFont, true},
        {"Spanish", "Spanish", &Language::SceneFonts::enFont, true},
        {"Italian", "Italian", &Language::SceneFonts::enFont, true},
        {"Portuguese", "Portuguese", &Language::SceneFonts::enFont, true},
        {"Turkish", "Turkish", &Language::SceneFonts::enFont, true},
        {"SerboCroatian", "Croatian", &Language::SceneFonts::enFont, true},
        {"Russian", "Russian", &Language::SceneFonts::ruFont, true},
        {"Vietnamese", "Vietnamese", &Language::SceneFonts::vnFont, true},
        {"Japanese", "Japanese", &Language::SceneFonts::jaFont, true},
        {"Korean", "Korean", &Language::SceneFonts::krFont, true},
        {"ChineseTraditional", "ChineseTraditional", &Language::SceneFonts::chFont, true},
        {"English", "English", &Language::SceneFonts::enFont, false},
        {"ChineseSimplified", "English", &Language::SceneFonts::enFont, false},
        {"Croatian", "English", &Language::SceneFonts::enFont, false},
        {"german", "English", &Language::SceneFonts::enFont, false},
        {"", "English", &Language::SceneFonts::enFont, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        // Starting from Korean means a Choose that left the language alone would fail every row
        // but the Korean one.
        Localization::SetLanguage("Korean");
        const Language::Choice choice = Language::Choose(c.system, fonts);
        EXPECT_EQ(choice.language, c.language);
        EXPECT_EQ(choice.mapped, c.mapped);
        EXPECT_EQ(choice.font, fonts.*c.font);
        EXPECT_EQ(Localization::language(), c.language);
        EXPECT_EQ(Fonts::Current(), fonts.*c.font);
    }
}

TEST_F(LanguageChoiceTest, EachScriptFontDrawsItsScript) {
    EXPECT_EQ(fonts.enFont->family(), "DejaVu Sans");
    EXPECT_EQ(fonts.ruFont, fonts.enFont);
    EXPECT_EQ(fonts.vnFont, fonts.enFont);
    EXPECT_EQ(fonts.jaFont->faceIndex(), 0);
    EXPECT_EQ(fonts.krFont->faceIndex(), 1);
    EXPECT_EQ(fonts.chFont->faceIndex(), 3);
    const struct {
        Font* font;
        const char* sample;
    } scripts[] = {{fonts.enFont, "Königreich çğş"}, {fonts.ruFont, "Королевство"}, {fonts.vnFont, "Vương quốc được"},
                   {fonts.jaFont, "王国は救われた"}, {fonts.krFont, "왕국이 구원"}, {fonts.chFont, "王國得救"}};
    for (const auto& s : scripts) EXPECT_TRUE(s.font->ProvidesAll(s.sample)) << s.sample;
    // Guards against a ProvidesAll that accepts everything, which the loop above would not notice.
    EXPECT_FALSE(fonts.enFont->ProvidesAll("王國")) << "the Latin font cannot stand in for the CJK ones";
}

TEST_F(LanguageChoiceTest, LangOptionTakesSystemOrLocalisationNames) {
    // Undoes the renaming in Choose, which turns an unconverted "Croatian" into English. System
    // names and unknown names pass through unchanged.
    EXPECT_EQ(Language::SystemNameOf("Croatian"), "SerboCroatian");
    EXPECT_EQ(Language::SystemNameOf("SerboCroatian"), "SerboCroatian");
    EXPECT_EQ(Language::SystemNameOf("ChineseTraditional"), "ChineseTraditional");
    EXPECT_EQ(Language::SystemNameOf("Klingon"), "Klingon");
}

TEST_F(LanguageChoiceTest, NumbersAreGroupedAsTheLanguageWritesThem) {
    const struct {
        const char* language;
        int64_t value;
        const char* text;
    } cases[] = {
        {"English", 0, "0"},
        {"English", 999, "999"},
        {"English", 1234, "1,234"},
        {"English", 1234567, "1,234,567"},
        {"English", -1234, "-1,234"},
        {"English", INT64_MIN, "-9,223,372,036,854,775,808"},
        {"German", 1234567, "1.234.567"},
        {"Turkish", 100000, "100.000"},
        {"French", 1234567, "1\u00A0234\u00A0567"},
        {"Russian", 12345, "12\u00A0345"},
        {"Japanese", 1234567, "1,234,567"},
        {"ChineseTraditional", 1000, "1,000"},
    };
    for (const auto& c : cases) {
        // GroupThousands takes no language, so the current one must be set before the call.
        Localization::SetLanguage(c.language);
        EXPECT_EQ(Localization::GroupThousands(c.value), c.text) << c.language << " " << c.value;
    }
}

}  // namespace
}  // namespace wk::test
