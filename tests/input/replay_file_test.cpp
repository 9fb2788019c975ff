/*
 * Checks the text format of replay files. A sample with awkward values is written by FormatReplay
 * and read back by ParseReplay, which returns either a replay or nothing plus a reason in its
 * error argument. The refusal cases start from the same good text and damage one part each, so
 * changing the sample can affect them as well.
 */
#include "platform/input/replay_file.h"

#include <gtest/gtest.h>

namespace wk::test {
namespace {

ReplayFile Sample() {
    ReplayFile r;
    r.gameVersion = "1.2.3";
    r.seed = 4242;
    r.scene = "MainScene";
    // Each entry fills the value field of its kind and leaves the others at zero or empty. The
    // last one has tabs, backslashes and newlines in both key and value, which would break a
    // tab-separated line if they were not escaped.
    r.store = {{"gold", PreferencesStore::Kind::Int, -7, 0, ""},
               {"distance", PreferencesStore::Kind::Float, 0, 0.1f, ""},
               {"name\twith\\odd\nbytes", PreferencesStore::Kind::String, 0, 0, "a\tb\\c\nd"}};
    // Frame lengths must survive to the last bit. They are stored as the hex of the float's bits:
    // 1/60 is 3c888889, the text that a case below damages.
    r.frameSeconds = {1.f / 60, 0.0171234f, 0.f};
    r.events = {{1, InputEvent::Finger(InputEvent::Kind::Down, 0, {10, 20})},
                {2, InputEvent::Finger(InputEvent::Kind::Up, 0, {10, 20})},
                {3, InputEvent::Named(InputEvent::Kind::KeyDown, "Escape")}};
    r.digest = "state 0123456789abcdef";
    return r;
}

// Floats are compared exactly on purpose, since a replay must not drift. The store sizes are
// checked first, which keeps the loop's index valid for both.
bool Same(const ReplayFile& a, const ReplayFile& b) {
    if (a.gameVersion != b.gameVersion || a.seed != b.seed || a.scene != b.scene || a.digest != b.digest ||
        a.frameSeconds != b.frameSeconds || a.events != b.events || a.store.size() != b.store.size())
        return false;
    for (size_t i = 0; i < a.store.size(); ++i) {
        const auto &x = a.store[i], &y = b.store[i];
        if (x.key != y.key || x.kind != y.kind || x.i != y.i || x.f != y.f || x.s != y.s) return false;
    }
    return true;
}

TEST(ReplayFile, ReadsBackExactlyWhatWasWritten) {
    const ReplayFile sample = Sample();
    std::string error;
    const auto back = ParseReplay(FormatReplay(sample), error);
    ASSERT_TRUE(back) << error;
    EXPECT_TRUE(Same(*back, sample));
}

TEST(ReplayFile, AnotherFormatOrADamagedFileIsRefusedWithItsReason) {
    const std::string good = FormatReplay(Sample());
    // Changes the first match in a copy of the good text. The searched text must occur in it,
    // because std::string::replace throws when given npos as its position.
    auto replace = [&](std::string_view from, std::string_view to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // The last field is a fragment the error must contain, not the full message, so wording around
    // it may change.
    const struct {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"an older format", replace("wendelkin-replay 1", "wendelkin-replay 0"), "format 0"},
        {"not a replay", "frames 3\n", "no replay header"},
        {"cut short", good.substr(0, good.size() / 2), "line"},
        {"no end", replace("end\n", ""), "cut short"},
        {"a frame length that is not a number", replace("3c888889", "3c88zz89"), "frame length"},
        {"a frame count past a day", replace("frames 3", "frames 99999999999"), "frames"},
        {"a damaged event", replace("down 0 10 20", "down zero 10 20"), "event"},
        {"a store entry of no kind", replace("\ti\t-7", "\tq\t-7"), "kind"},
        {"zero bytes", "", "no replay header"},
    };
    for (const auto& c : cases) {
        // A new string for each case keeps an earlier reason from satisfying a later check.
        std::string error;
        EXPECT_FALSE(ParseReplay(c.text, error)) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    }
}

}  // namespace
}  // namespace wk::test
