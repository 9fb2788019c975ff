#include "platform/ui/localization.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/font.h"
#include "platform/ui/fonts.h"
#include "platform/ui/label.h"
#include "platform/ui/localize.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_builder.h"
#include "render/render_fixture.h"

namespace wk::test {
namespace {

// The value markers ("[%1]", "[%2]") and colour marks of a text, in order.
std::vector<std::string> Markers(const std::string& text) {
    // "[%1] gold [FFFF00]now[-]" gives "[%1]", "[FFFF00]", "[-]". A '[' with no ']' after it is
    // skipped. Since the lists are compared as vectors, a translation that swaps two markers
    // counts as different.
    std::vector<std::string> marks;
    for (size_t at = text.find('['); at != std::string::npos; at = text.find('[', at + 1))
        if (const size_t end = text.find(']', at); end != std::string::npos)
            marks.push_back(text.substr(at, end - at + 1));
    return marks;
}

class LocalizationTest : public EngineTest {
protected:
    ~LocalizationTest() override { Localization::Clear(); }
};

TEST_F(LocalizationTest, LooksKeysUpInTheCurrentLanguageAndShowsMissingKeysAsThemselves) {
    // The Quote row packs the hard parsing cases together: doubled quotes, a line break inside a
    // quoted cell, and an empty German cell.
    ASSERT_TRUE(
        Localization::Load("KEY,English,German\nNoGold,\"Not enough gold, sorry\",Nicht genug Gold\n"
                           "Quote,\"He said \"\"hi\"\"\nthen left\",\nShop,Shop,Laden"));
    EXPECT_EQ(Localization::language(), "English");
    EXPECT_EQ(Localization::Get("NoGold"), "Not enough gold, sorry");
    EXPECT_EQ(Localization::Get("Quote"), "He said \"hi\"\nthen left");
    EXPECT_EQ(Localization::Get("NoSuchKey"), "NoSuchKey");
    EXPECT_TRUE(Localization::SetLanguage("German"));
    EXPECT_EQ(Localization::Get("Shop"), "Laden");
    EXPECT_EQ(Localization::Get("Quote"), "Quote") << "an empty cell shows the key";
    // A language without a column is refused and the current one stays.
    EXPECT_FALSE(Localization::SetLanguage("Klingon"));
    EXPECT_EQ(Localization::language(), "German");
    // Rejected because the first header cell is not KEY.
    EXPECT_FALSE(Localization::Load("Name,English\nx,y"));
}

TEST_F(LocalizationTest, SettingTheLanguageRefreshesLocalizedLabelsAndAKeyCanChange) {
    ASSERT_TRUE(Localization::Load("KEY,English,Korean\npantsLabel,Pants,바지\nglovesLabel,Gloves,장갑"));
    Transform& ui = Ui::CreateRoot(scene());
    Label& label = Ui::MakeLocalizedLabel(ui, "labelPatns", {}, "pantsLabel", 30);
    Label& hidden = Ui::MakeLocalizedLabel(ui, "Hidden", {}, "pantsLabel", 30);
    // Hidden before the switch, so this label has to pick up Korean when it is activated again
    // rather than at the moment of the change.
    hidden.gameObject().SetActive(false);
    EXPECT_EQ(label.text, "Pants");
    Localization::SetLanguage("Korean");
    EXPECT_EQ(label.text, "바지");
    label.gameObject().GetComponent<Localize>()->SetKey("glovesLabel");
    EXPECT_EQ(label.text, "장갑");
    hidden.gameObject().SetActive(true);
    EXPECT_EQ(hidden.text, "바지") << "a hidden label catches up when shown";
}

TEST_F(LocalizationTest, AWrittenTextStaysOnALocalizedLabelUntilItIsGivenAKeyAgain) {
    ASSERT_TRUE(Localization::Load("KEY,English,German\nBadEnding,Alone,Allein\nHint1,Break ten,Zerschlag zehn"));
    Transform& ui = Ui::CreateRoot(scene());
    struct Case {
        const char* name;
        bool hiddenAtFirst;
        bool throughTheView;  // the game's text seam, or the label's own field
    };
    for (const Case c : {Case{"shown, through the view", false, true}, Case{"shown, the field", false, false},
                         Case{"hidden until written, through the view", true, true}}) {
        Localization::SetLanguage("English");
        GameObject& panel = Ui::CreateObject(ui, "Panel");
        Label& hint = Ui::MakeLocalizedLabel(panel.transform(), "Label", {}, "BadEnding", 30);
        if (c.hiddenAtFirst) panel.SetActive(false);
        Step();
        if (c.throughTheView)
            View::SetText(&hint.gameObject(), "Break ten");
        else
            hint.text = "Break ten";
        panel.SetActive(true);
        Step(3);  // its start and later frames
        panel.SetActive(false);
        panel.SetActive(true);
        Localization::SetLanguage("German");
        EXPECT_EQ(hint.text, "Break ten") << c.name;
        hint.gameObject().GetComponent<Localize>()->SetKey("Hint1");
        EXPECT_EQ(hint.text, "Zerschlag zehn") << c.name;
        scene().Destroy(panel);
        Step();
    }
}

// The shipped table: every language column exists, every key has a text in every language that keeps the
// English text's value markers, and each language's font draws every character of its column.
TEST_F(LocalizationTest, ShippedTableHasEveryTextInEveryLanguageAndItsFontDrawsEveryCharacter) {
    ASSERT_TRUE(Localization::Load(ReadSourceFile("assets/localization.csv")));
    ASSERT_EQ(Localization::languages().size(), Localization::kLanguages.size());
    EXPECT_GT(Localization::keys().size(), 200u);
    std::map<std::string, std::string> english;
    // Relies on English being current right after Load, so it must run before the loop below
    // switches languages.
    for (const std::string& key : Localization::keys()) english[key] = Localization::Get(key);
    for (size_t i = 0; i < Localization::kLanguages.size(); ++i) {
        const std::string_view language = Localization::kLanguages[i];
        SCOPED_TRACE(std::string(language));
        // Checks column order as well as presence, since both lists are read at the same index.
        EXPECT_EQ(Localization::languages()[i], language);
        ASSERT_TRUE(Localization::SetLanguage(language));
        const Font* font = Fonts::ForLanguage(language);
        // Stops the test here on null, because the font is dereferenced for each character below.
        ASSERT_TRUE(font);
        for (const std::string& key : Localization::keys()) {
            const std::string text = Localization::Get(key);
            // Get returns the key itself for an empty cell, so text equal to its key means a
            // missing translation, unless the English text is the same as the key.
            EXPECT_TRUE(text != key || english.at(key) == key) << key << " has no text";
            EXPECT_EQ(Markers(text), Markers(english.at(key))) << key;
            // Colour marks are removed because they are not drawn, and codes below 0x20, such as
            // line breaks, need no glyph.
            for (char32_t c : DecodeUtf8(StripColorMarks(text)))
                EXPECT_TRUE(c < 0x20 || font->Provides(c)) << key << ": U+" << std::hex << static_cast<int>(c);
        }
    }
    EXPECT_EQ(Fonts::ForLanguage("Korean")->faceIndex(), 1);
    EXPECT_EQ(Fonts::ForLanguage("Japanese")->faceIndex(), 0);
    EXPECT_EQ(Fonts::ForLanguage("ChineseTraditional")->faceIndex(), 3);
    EXPECT_EQ(Fonts::ForLanguage("Vietnamese"), Fonts::Default());
}

TEST_F(LocalizationTest, ALabelWhoseFontLacksCharactersFallsBackOnceLogged) {
    Transform& ui = Ui::CreateRoot(scene());
    // Must exist before the label is made, or the warning could be logged before anything is
    // listening.
    LogCapture log;
    // Asks for the default font explicitly. printedFont reports the font really used, which has to
    // differ from it here.
    Label& label = Ui::MakeLabel(ui, "Name", {}, "왕국", 30, Color::white(), Fonts::Default());
    EXPECT_TRUE(label.printedFont()->ProvidesAll("왕국"));
    EXPECT_NE(label.printedFont(), Fonts::Default());
    EXPECT_TRUE(log.Contains("lacks characters"));
}

}  // namespace
}  // namespace wk::test
