/*
 * Turns a source text into Line objects, each a key followed by its arguments, and lets callers
 * check and convert those arguments. SplitLines counts raw lines, strips comments and splits the
 * rest on whitespace; the accessors then use an index that leaves out the key. Failed checks end
 * in Fail, which throws ParseError with the origin and line number.
 */
#include "synth/text_lines.h"

#include <cctype>
#include <charconv>
#include <sstream>

namespace wk::synth {

Line::Line(std::string origin, int number, std::vector<std::string> words)
    : origin_(std::move(origin)), number_(number), words_(std::move(words)) {}

void Line::Fail(std::string_view message) const {
    throw ParseError(origin_ + ":" + std::to_string(number_) + ": " + std::string(message));
}

// The key sits at words_[0], so a line "gain 0.5" accepts index 0 and fails at index 1.
const std::string& Line::Word(std::size_t index) const {
    if (index + 1 >= words_.size()) Fail("'" + Key() + "' needs more values");
    return words_[index + 1];
}

double Line::Number(std::size_t index) const {
    const std::string& word = Word(index);
    double value = 0.0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "12ms" after 12 has been read.
    if (error != std::errc() || end != word.data() + word.size()) Fail("'" + word + "' is not a number");
    return value;
}

// Only a missing argument yields the fallback; one that is present but malformed still fails.
double Line::NumberOr(std::size_t index, double fallback) const {
    return index < ArgCount() ? Number(index) : fallback;
}

bool Line::YesNo() const {
    ExpectArgs(1, 1);
    if (Word(0) == "yes") return true;
    if (Word(0) != "no") Fail("'" + Key() + "' is 'yes' or 'no'");
    return false;
}

void Line::ExpectArgs(std::size_t min, std::size_t max) const {
    if (ArgCount() < min || ArgCount() > max) {
        Fail("'" + Key() + "' takes " +
             (min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max)) + " values, got " +
             std::to_string(ArgCount()));
    }
}

std::vector<Line> SplitLines(std::string_view text, const std::string& origin) {
    std::vector<Line> lines;
    std::istringstream stream{std::string(text)};
    std::string raw;
    int number = 0;
    while (std::getline(stream, raw)) {
        // Counted before blank lines are dropped, so errors match the source's own numbering.
        ++number;
        // A comment starts at a '#' that begins a word, so sharps like "F#4" stay notes.
        for (std::size_t hash = raw.find('#'); hash != std::string::npos; hash = raw.find('#', hash + 1)) {
            if (hash == 0 || std::isspace(static_cast<unsigned char>(raw[hash - 1]))) {
                raw.erase(hash);
                break;
            }
        }
        std::istringstream words_in(raw);
        std::vector<std::string> words;
        for (std::string word; words_in >> word;) words.push_back(word);
        // Key and ArgCount rely on at least one word being there.
        if (!words.empty()) lines.emplace_back(origin, number, std::move(words));
    }
    return lines;
}

}  // namespace wk::synth
