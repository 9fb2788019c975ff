#include "platform/ui/label.h"

#include <gtest/gtest.h>

#include "platform/backend/headless/headless_screen.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/font.h"
#include "platform/ui/fonts.h"
#include "platform/ui/ui_builder.h"
#include "render/render_fixture.h"

namespace wk::test {
namespace {

class LabelTest : public RenderTest {
protected:
    void SetUp() override {
        // The screen is set before the UI root is made in the scene. These tests look at sizes and
        // counters, so no picture is needed.
        UseScreen(std::make_unique<NullScreen>());
        ui = &Ui::CreateRoot(scene());
    }
    Transform* ui = nullptr;
};

TEST_F(LabelTest, TextPictureIsMadeAgainOnlyWhenWhatShowsChanges) {
    Label& label = Ui::MakeLabel(*ui, "Score", {}, "100", 32);
    // Three frames and one render show that the picture is kept between frames.
    Step(3);
    EXPECT_EQ(label.renderCount(), 1);
    // Assigning an equal text must not count as a change.
    label.text = "100";
    label.color.a = 0.5f;  // fading is done at draw time
    label.transform().SetLocalPosition({10, 10, 0});
    Step(2);
    EXPECT_EQ(label.renderCount(), 1);

    struct Change {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*apply)(Label&);
    };
    const Change changes[] = {
        {"text", [](Label& l) { l.text = "200"; }},
        {"size", [](Label& l) { l.fontSize = 40; }},
        {"colour",
         [](Label& l) {
             // Alpha stays at the 0.5 set earlier, so the change lies in red, green and blue
             // alone, which are part of the picture.
             l.color = {1, 0, 0, 0.5f};
         }},
        {"font", [](Label& l) { l.font = Fonts::ForLanguage("Korean"); }},
    };
    int expected = 1;
    for (const Change& c : changes) {
        c.apply(label);
        // Two frames per change: the first makes the new picture and the second must reuse it. The
        // count therefore goes 2, 3, 4, 5 over the four rows.
        Step(2);
        EXPECT_EQ(label.renderCount(), ++expected) << c.what;
    }
}

TEST_F(LabelTest, PrintedWidthFollowsTextSizeAndColourMarksTakeNoRoom) {
    Label& label = Ui::MakeLabel(*ui, "Name", {}, "Red Dragon", 30);
    const float plain = label.printedWidth();
    EXPECT_GT(plain, 60.f);
    EXPECT_FLOAT_EQ(label.width, plain) << "a freely resizing label takes its printed size";
    label.text = "[FFFF00]Red Dragon[-]";
    EXPECT_FLOAT_EQ(label.printedWidth(), plain);
    label.fontSize = 60;
    // Glyph sizes may be rounded, so doubling the font size is allowed to miss twice the width by
    // a tenth of the original width.
    EXPECT_NEAR(label.printedWidth(), 2 * plain, 0.1f * plain);
    label.text = "Red Dragon\nAtk";
    EXPECT_GT(label.printedSize().y, 1.8f * Fonts::Default()->LineHeight(60));
}

TEST_F(LabelTest, WrapsAtTheWidthBetweenWordsOrAnyTwoCjkCharacters) {
    struct Case {
        const char* language;
        const char* text;
    };
    const Case cases[] = {
        {"English", "The kingdom is saved and the princess is home again."},
        {"ChineseTraditional", "王國得救了勇者回到了城堡公主在等著他"},
        {"Japanese", "王国は救われた勇者は城へ帰った"},
        {"Korean", "왕국이구원되었습니다용사가성으로돌아왔습니다"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Label& label = Ui::MakeLabel(*ui, "Text", {}, c.text, 28, Color::white(), Fonts::ForLanguage(c.language));
        // Width becomes a fixed limit in this mode and the height follows the wrapped text, which
        // the last check of the loop compares.
        label.overflow = Label::Overflow::ResizeHeight;
        label.width = 200;
        const Vector2 size = label.printedSize();
        EXPECT_LE(size.x, 200.f);
        EXPECT_GT(size.x, 150.f) << "lines are filled, not broken early";
        // Three lines at size 28 come to at least 84, so each text must have wrapped twice or
        // more.
        EXPECT_GE(size.y, 3.f * 28);
        EXPECT_FLOAT_EQ(label.height, size.y);
    }
    // Words are not cut while a space is available.
    const auto english = ParseColorMarks("aaaa bbbb", Color::white());
    TextLayout layout;
    // The limit is six times the advance of an a, which holds the first word but not the whole
    // text. The second line has to begin with the b, not with the space at which the line was
    // broken.
    LayoutText(english, *Fonts::Default(), 20, Fonts::Default()->Advance('a', 20) * 6, 0, layout);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[1].chars.front().c, U'b');
}

TEST_F(LabelTest, ShrinkContentFitsTheBoxAndClosingPunctuationNeverStartsALine) {
    Label& label = Ui::MakeLabel(*ui, "Button", {}, "Das Königreich ist gerettet und sicher", 40);
    label.overflow = Label::Overflow::ShrinkContent;
    // With wrapping off, a smaller font is the only way left to fit the sentence into 250.
    label.multiLine = false;
    label.width = 250;
    label.height = 60;
    const Vector2 size = label.printedSize();
    EXPECT_LE(size.x, 250.f);
    EXPECT_LT(label.printedFontSize(), 40);
    EXPECT_EQ(label.width, 250.f) << "the box stays";

    // No line may start with a full stop or end with an opening bracket, although two ordinary
    // ideographs may be parted. Latin letters inside a word stay together.
    EXPECT_FALSE(CanBreakBetween(U'了', U'。'));
    EXPECT_FALSE(CanBreakBetween(U'「', U'王'));
    EXPECT_TRUE(CanBreakBetween(U'王', U'國'));
    EXPECT_FALSE(CanBreakBetween(U'a', U'b'));
}

// Uses the headless screen in place of the NullScreen because these tests compare captured
// pictures.
class LabelPictureTest : public HeadlessRenderTest {
protected:
    void SetUp() override {
        HeadlessRenderTest::SetUp();
        ui = &Ui::CreateRoot(scene());
    }
    Transform* ui = nullptr;
};

// A label redraws its picture in place as its text changes (another size, fewer lines, then the same size):
// what shows must be exactly what a label made with the last text shows.
TEST_F(LabelPictureTest, APictureRedrawnInPlaceMatchesAFreshOne) {
    const char* const texts[] = {"76/100", "9", "[ff0000]12[-]345 HIT", "The kingdom\nis saved", "75/100", "74/100"};
    struct Look {
        Label::Overflow overflow;
        Label::Effect effect;
    };
    const Look looks[] = {{Label::Overflow::ResizeFreely, Label::Effect::Outline},
                          {Label::Overflow::ShrinkContent, Label::Effect::Shadow}};
    // The sign of y picks the look: 200 gives the outlined, freely resizing label and -200 the
    // shadowed, shrinking one. Calling this again with the same y therefore builds a fresh label
    // of equal look in the same place.
    auto make = [&](const char* text, float y) -> Label& {
        Label& l = Ui::MakeLabel(*ui, "Count", {0, y}, text, 40);
        const Look& look = looks[y > 0 ? 0 : 1];
        l.overflow = look.overflow;
        l.effect = look.effect;
        l.width = 160;
        l.height = 60;
        return l;
    };
    Step(1);
    // The screen without labels serves as a control: without it, two blank pictures would pass as
    // equal.
    const std::vector<uint8_t> empty = headless_->CaptureScreenPng();
    Label* changing[] = {&make(texts[0], 200), &make(texts[0], -200)};
    for (const char* text : texts) {
        // The first pass assigns the text that the labels already have, so six texts cost exactly
        // six renders: the first picture and five changes.
        for (Label* l : changing) l->text = text;
        Step(1);
    }
    for (Label* l : changing) EXPECT_EQ(l->renderCount(), static_cast<int>(std::size(texts)));
    const std::vector<uint8_t> redrawn = headless_->CaptureScreenPng();
    // The old labels must be hidden, or they would be drawn along with the fresh ones at the same
    // places.
    for (Label* l : changing) l->gameObject().SetActive(false);
    make(texts[std::size(texts) - 1], 200);
    make(texts[std::size(texts) - 1], -200);
    Step(1);
    EXPECT_NE(redrawn, empty) << "the texts show";
    EXPECT_EQ(redrawn, headless_->CaptureScreenPng());
}

// Every wrapped line is drawn to the end of its last glyph: the ink a line's rightmost glyph puts past the
// advances must not be cut off at the label's own width.
TEST_F(LabelPictureTest, TheLastGlyphOfEveryWrappedLineIsDrawnWhole) {
    struct Case {
        const char* language;
        const char* text;
        float width;
    };
    const Case cases[] = {
        {"English", "Walk to the Red Dragon and save the princess.", 520},
        {"English", "Elite monsters and bonfires: how far can you go?", 520},
        {"English", "Elite monsters and bonfires: how far can you go?", 230},
        {"German", "Elite-Monster und Lagerfeuer: Wie weit kommst du?", 300},
        {"French", "Monstres d'élite et feux de camp : jusqu'où iras-tu ?", 260},
        {"Russian", "Новое сохранение и снова новое сохранение", 250},
        {"Vietnamese", "Quái tinh nhuệ và lửa trại: bạn đi được bao xa?", 280},
        {"Japanese", "精鋭モンスターとたき火。どこまで行ける?", 240},
        {"Korean", "정예 몬스터와 모닥불: 얼마나 멀리 갈 수 있을까?", 260},
        {"ChineseTraditional", "精英怪物與營火:你能走多遠?精英怪物與營火", 200},
    };
    constexpr float kLeft = -300, kTop = 300;
    constexpr uint32_t kInk = 0x40;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " at " + std::to_string(static_cast<int>(c.width)));
        Label& label =
            Ui::MakeLabel(*ui, "Text", {kLeft, kTop}, c.text, 26, Color::white(), Fonts::ForLanguage(c.language));
        label.pivot = {0, 1};
        label.overflow = Label::Overflow::ResizeHeight;
        label.width = c.width;
        Step(1);
        Font& font = *label.printedFont();
        const int size = label.printedFontSize();
        TextLayout layout;
        LayoutText(ParseColorMarks(c.text, Color::white()), font, size, static_cast<int>(c.width), 0, layout);
        ASSERT_GE(layout.lines.size(), 2u) << "the case wraps";
        const int top = static_cast<int>(Camera::kCanvasHeight / 2 - kTop - label.printedRect().y1);
        const int left = static_cast<int>(Camera::kCanvasWidth / 2 + kLeft);
        for (size_t li = 0; li < layout.lines.size(); ++li) {
            // Where the font itself puts the line's last ink when it draws the line alone.
            std::string line;
            for (const ColoredChar& ch : layout.lines[li].chars) AppendUtf8(line, ch.c);
            Font::Coverage alone;
            font.Rasterize(line, size, alone);
            int inkRight = -1;
            for (int y = 0; y < alone.height; ++y)
                for (int x = 0; x < alone.width; ++x)
                    if (alone.alpha[static_cast<size_t>(y) * alone.width + x] >= kInk) inkRight = std::max(inkRight, x);
            int drawnRight = -1;
            const int rowTop = top + static_cast<int>(li) * font.LineHeight(size);
            for (int y = rowTop; y < rowTop + font.Height(size); ++y)
                for (int x = left; x < left + alone.width + 8; ++x)
                    if ((headless_->PixelAt(x, y) & 0xFF) >= kInk) drawnRight = std::max(drawnRight, x - left);
            EXPECT_GE(drawnRight, inkRight) << "line " << li << " \"" << line << "\" is cut";
        }
        label.gameObject().SetActive(false);
    }
}

TEST(ColorMarks, ParseMarksAndKeepOtherBrackets) {
    const Color base{0.5f, 0.5f, 0.5f, 1};
    // Marks nest like a stack. The r takes the half-transparent red, the g the green inside it,
    // and the two closing marks lead back to the base colour for the last b. The [x] is no colour
    // mark, so its three characters stay in the text.
    const auto chars = ParseColorMarks("[FFFF00]Y[-]b[ff000080]r[00ff00]g[-][-]b[x]", base);
    std::u32string text;
    for (const auto& c : chars) text.push_back(c.c);
    EXPECT_EQ(text, U"Ybrgb[x]");
    EXPECT_EQ(chars[0].color, (Color{1, 1, 0, 1}));
    EXPECT_EQ(chars[1].color, base);
    // Eight digits carry alpha in the last two: hex 80 is 128 of 255.
    EXPECT_NEAR(chars[2].color.a, 128 / 255.f, 1e-6f);
    // Six digits mean opaque, even inside the half-transparent red.
    EXPECT_EQ(chars[3].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(chars[4].color, base);
    EXPECT_EQ(chars[5].color, base);
    EXPECT_EQ(StripColorMarks("[ff0000]red[-] text"), "red text");
}

}  // namespace
}  // namespace wk::test
