/*
 * Checks the text form of input scripts in both directions. Parse turns text into frame-numbered
 * events or into an error with a line and a message, FormatLine writes one event back as a line,
 * and Load reads a script from disk with the same kind of result. A test therefore looks at the
 * error first and at the events after it.
 */
#include <gtest/gtest.h>

#include "platform/input/input_script.h"

namespace wk::test {
namespace {
using Kind = InputEvent::Kind;

TEST(InputScriptTest, ReadsEveryEventSkippingCommentsAndBlankLines) {
    // The sample mixes in what a hand-written script may hold: a CRLF ending, leading spaces, a
    // tab between fields, an indented comment and a last line without a newline.
    const auto parsed = InputScript::Parse(
        "# a session\n"
        "\n"
        "1 tap 360 640\r\n"
        "  2\tdown 1 10.5 20\n"
        "3 move 1 11 21\n"
        "4 up 1 11 21\n"
        "5 key Escape\n"
        "6 keydown F12\n"
        "6 keyup F12\n"
        "7 press  Stage Pool/Monster(Clone) 2 \n"
        "    # indented comment\n"
        "8 background\n"
        "9 foreground\n"
        "10 quit");
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    // The press name runs to the end of its line. Spaces around it are trimmed, while the inner
    // space and the closing 2 belong to the name. Two events on frame 6 keep their order in the
    // text.
    const std::vector<ScriptedEvent> expected = {
        {1, InputEvent::At(Kind::Tap, {360, 640})},
        {2, InputEvent::Finger(Kind::Down, 1, {10.5f, 20})},
        {3, InputEvent::Finger(Kind::Move, 1, {11, 21})},
        {4, InputEvent::Finger(Kind::Up, 1, {11, 21})},
        {5, InputEvent::Named(Kind::Key, "Escape")},
        {6, InputEvent::Named(Kind::KeyDown, "F12")},
        {6, InputEvent::Named(Kind::KeyUp, "F12")},
        {7, InputEvent::Named(Kind::Press, "Stage Pool/Monster(Clone) 2")},
        {8, InputEvent::Signal(Kind::Background)},
        {9, InputEvent::Signal(Kind::Foreground)},
        {10, InputEvent::Signal(Kind::Quit)},
    };
    EXPECT_EQ(parsed.events, expected);
}

TEST(InputScriptTest, AMalformedLineIsReportedByNumberAndNothingIsKept) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"1 tap 1 2\nx tap 1 2", 2, "expected a frame number, found \"x\""},
        {"0 quit", 1, "frame 0 is before the first frame (1)"},
        {"\n\n3", 3, "missing event after the frame"},
        {"3 jump", 1, "unknown event \"jump\""},
        {"3 tap 1", 1, "\"tap\" needs X Y"},
        {"3 down 1 2", 1, "\"down\" needs FINGER X Y"},
        {"3 move -1 2 3", 1, "bad finger \"-1\""},
        {"3 up 0 2 nan", 1, "bad coordinate \"nan\""},
        {"3 tap 1 2,5", 1, "bad coordinate \"2,5\""},
        {"3 key", 1, "\"key\" needs a key name"},
        {"3 key escape", 1, "unknown key \"escape\""},
        {"3 press   ", 1, "\"press\" needs an object name"},
        {"# ok\n3 quit now", 2, "unexpected \"now\" after the event"},
        {"3 keydown A B", 1, "unexpected \"B\" after the event"},
    };
    for (const Case& c : cases) {
        const auto parsed = InputScript::Parse(c.text);
        ASSERT_TRUE(parsed.error) << c.text;
        EXPECT_EQ(parsed.error->line, c.line) << c.text;
        EXPECT_EQ(parsed.error->message, c.message) << c.text;
        EXPECT_TRUE(parsed.events.empty());
    }
}

TEST(InputScriptTest, FormattedLinesReadBackAsTheSameEvents) {
    // The coordinates include values such as 0.1f and 333.33334f, which come back equal only if
    // enough digits are written. The negative and very small ones cover the sign and the short
    // notation.
    const std::vector<ScriptedEvent> events = {
        {1, InputEvent::Finger(Kind::Down, 0, {0.1f, 1279.99f})},
        {12, InputEvent::Finger(Kind::Move, 3, {-4.25f, 1e-3f})},
        {12, InputEvent::Finger(Kind::Up, 3, {719.5f, 333.33334f})},
        {99, InputEvent::Named(Kind::KeyDown, "Space")},
        {100, InputEvent::Named(Kind::KeyUp, "Space")},
        {100, InputEvent::At(Kind::Tap, {1, 2})},
        {101, InputEvent::Named(Kind::Press, "Angel Of Gold")},
        {102, InputEvent::Signal(Kind::Background)},
    };
    std::string text;
    // FormatLine leaves out the newline, so the caller has to add it between events.
    for (const auto& e : events) text += InputScript::FormatLine(e.frame, e.event) + "\n";
    const auto parsed = InputScript::Parse(text);
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    EXPECT_EQ(parsed.events, events);
    // Whole coordinates are written without a decimal part: 360 stays 360, while 640.5 keeps its
    // fraction.
    EXPECT_EQ(InputScript::FormatLine(7, InputEvent::Finger(Kind::Down, 1, {360, 640.5f})), "7 down 1 360 640.5");
}

TEST(InputScriptTest, AnUnreadableFileIsAnErrorWithoutALine) {
    const auto parsed = InputScript::Load("/nonexistent/dir/script.txt");
    ASSERT_TRUE(parsed.error);
    // Lines in a script count from 1, so 0 marks an error that belongs to the file as a whole.
    EXPECT_EQ(parsed.error->line, 0);
}

}  // namespace
}  // namespace wk::test
