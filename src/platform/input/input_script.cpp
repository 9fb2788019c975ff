/*
 * Converts between script text and ScriptedEvent values in both directions. Load reads a file into
 * memory and hands it to Parse, which cuts the text into lines and lets ParseLine take them apart
 * word by word; FormatLine goes the other way. Both directions look events up in kVerbs, so a row
 * there settles the word and the arguments for reading and writing alike. The helpers pass views
 * into the caller's text.
 */
#include "platform/input/input_script.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/quoted_excerpt.h"
#include "platform/input/key_names.h"

namespace wk::InputScript {
namespace {
using Kind = InputEvent::Kind;

enum class Args { None, Point, FingerPoint, KeyName, ObjectName };

struct Verb {
    std::string_view word;
    Kind kind;
    Args args;
};

// One row for each InputEvent::Kind. A kind without a row would be written as "tap" by the
// fallback in VerbOf, so this table has to grow together with the enum.
constexpr std::array kVerbs = {
    Verb{"tap", Kind::Tap, Args::Point},
    Verb{"down", Kind::Down, Args::FingerPoint},
    Verb{"move", Kind::Move, Args::FingerPoint},
    Verb{"up", Kind::Up, Args::FingerPoint},
    Verb{"key", Kind::Key, Args::KeyName},
    Verb{"keydown", Kind::KeyDown, Args::KeyName},
    Verb{"keyup", Kind::KeyUp, Args::KeyName},
    Verb{"press", Kind::Press, Args::ObjectName},
    Verb{"background", Kind::Background, Args::None},
    Verb{"foreground", Kind::Foreground, Args::None},
    Verb{"quit", Kind::Quit, Args::None},
};

// The carriage return counts as a blank, so scripts with CRLF line endings read like those with
// LF.
constexpr std::string_view kBlanks = " \t\r";

std::string_view Trim(std::string_view s) {
    const size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Splits off the next blank-separated word; `rest` keeps what follows.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    // With no further blank, find_first_of gives npos and min turns that into the length. A rest
    // of " 10 20" yields the word "10" and leaves " 20"; when nothing is left the word is empty,
    // which callers take as a missing argument.
    const size_t end = std::min(rest.find_first_of(kBlanks), rest.size());
    const std::string_view word = rest.substr(0, end);
    rest = rest.substr(end);
    return word;
}

// Succeeds only if the number uses up the whole word: "12" passes, while "12px", an empty word and
// a value too large for T fail.
template <class T>
bool ReadNumber(std::string_view word, T& out) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc{} && end == word.data() + word.size();
}

const Verb* FindVerb(std::string_view word) {
    for (const Verb& v : kVerbs)
        if (v.word == word) return &v;
    return nullptr;
}

const Verb& VerbOf(Kind kind) {
    for (const Verb& v : kVerbs)
        if (v.kind == kind) return v;
    return kVerbs.front();
}

// Without a precision, to_chars gives the shortest text that reads back as the same float, such as
// "0.1" for 0.1f, so a round trip through ReadNumber is exact.
std::string Number(float value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// Reads the event of one non-empty line, or says what is wrong with it.
std::optional<std::string> ParseLine(std::string_view line, ScriptedEvent& out) {
    std::string_view rest = line;
    const std::string_view frameWord = NextWord(rest);
    if (!ReadNumber(frameWord, out.frame))
        return fmt::format("expected a frame number, found {}", QuotedExcerpt(frameWord));
    if (out.frame < 1) return fmt::format("frame {} is before the first frame (1)", out.frame);
    const std::string_view verbWord = NextWord(rest);
    const Verb* verb = FindVerb(verbWord);
    if (!verb)
        return verbWord.empty() ? std::string("missing event after the frame")
                                : fmt::format("unknown event {}", QuotedExcerpt(verbWord));
    // Resets the other fields along with setting the kind, so it has to come before the arguments
    // are read into out.event.
    out.event = InputEvent::Signal(verb->kind);

    auto readCoordinate = [&](float& value) -> std::optional<std::string> {
        const std::string_view word = NextWord(rest);
        if (word.empty())
            return fmt::format("\"{}\" needs {}", verb->word, verb->args == Args::Point ? "X Y" : "FINGER X Y");
        // from_chars also accepts "inf" and "nan", hence the separate test for a finite value.
        if (!ReadNumber(word, value) || !std::isfinite(value))
            return fmt::format("bad coordinate {}", QuotedExcerpt(word));
        return std::nullopt;
    };
    switch (verb->args) {
        case Args::None:
            break;
        case Args::FingerPoint: {
            const std::string_view word = NextWord(rest);
            if (word.empty()) return fmt::format("\"{}\" needs FINGER X Y", verb->word);
            if (!ReadNumber(word, out.event.finger) || out.event.finger < 0)
                return fmt::format("bad finger {}", QuotedExcerpt(word));
            // The same X Y pair follows the finger: "5 down 0 360 640.5" reads finger 0 here, then
            // x 360 and y 640.5 below.
            [[fallthrough]];
        }
        case Args::Point:
            if (auto error = readCoordinate(out.event.x)) return error;
            if (auto error = readCoordinate(out.event.y)) return error;
            break;
        case Args::KeyName: {
            const std::string_view word = NextWord(rest);
            if (word.empty()) return fmt::format("\"{}\" needs a key name", verb->word);
            if (!KeyNames::IsKnown(word)) return fmt::format("unknown key {}", QuotedExcerpt(word));
            out.event.name = word;
            break;
        }
        case Args::ObjectName:
            // Takes the whole remainder, so blanks inside a name survive: "5 press Start Button"
            // yields "Start Button". Clearing rest keeps the check for extra words from rejecting
            // it.
            out.event.name = Trim(rest);
            rest = {};
            if (out.event.name.empty()) return std::string("\"press\" needs an object name");
            break;
    }
    if (const std::string_view extra = Trim(rest); !extra.empty())
        return fmt::format("unexpected {} after the event", QuotedExcerpt(extra));
    return std::nullopt;
}
}  // namespace

Parsed Parse(std::string_view text) {
    Parsed parsed;
    int lineNumber = 0;
    // With <= an empty text still gets one pass, which finds a blank line. The last pass sets
    // start to size + 1 and so ends the loop.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = Trim(text.substr(start, end - start));
        start = end + 1;
        // Counted before blank and comment lines are skipped, so an error names the line's real
        // place in the text.
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        ScriptedEvent event;
        if (auto message = ParseLine(line, event)) {
            parsed.events.clear();
            parsed.error = Error{lineNumber, std::move(*message)};
            return parsed;
        }
        parsed.events.push_back(std::move(event));
    }
    return parsed;
}

Parsed Load(const std::filesystem::path& path) {
    std::error_code error;
    // Tested first because opening a folder as a stream succeeds on some platforms.
    if (std::filesystem::is_directory(path, error))
        return {{},
                Error{0, fmt::format("{} is a folder, not a script", QuotedExcerpt(path.string(), kPathExcerptBytes))}};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {{}, Error{0, fmt::format("cannot read {}", QuotedExcerpt(path.string(), kPathExcerptBytes))}};
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

std::string FormatLine(int64_t frame, const InputEvent& event) {
    const Verb& verb = VerbOf(event.kind);
    switch (verb.args) {
        case Args::None:
            return fmt::format("{} {}", frame, verb.word);
        case Args::Point:
            return fmt::format("{} {} {} {}", frame, verb.word, Number(event.x), Number(event.y));
        case Args::FingerPoint:
            return fmt::format("{} {} {} {} {}", frame, verb.word, event.finger, Number(event.x), Number(event.y));
        case Args::KeyName:
        case Args::ObjectName:
            return fmt::format("{} {} {}", frame, verb.word, event.name);
    }
    return {};
}

}  // namespace wk::InputScript
