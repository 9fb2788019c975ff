#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wk::synth {

// A mistake in a source file, already worded as "origin:line: what is wrong".
class ParseError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One meaningful line of a source file: its words (comments and blank lines removed) and where it came from.
class Line final {
public:
    Line(std::string origin, int number, std::vector<std::string> words);

    // The first word, which names what the line sets.
    const std::string& Key() const { return words_.front(); }
    // Number of words after the key.
    std::size_t ArgCount() const { return words_.size() - 1; }
    // Argument `index` (0 = first after the key) as text; an error when missing.
    const std::string& Word(std::size_t index) const;
    // Argument `index` as a number; an error when missing or not a number.
    double Number(std::size_t index) const;
    // Argument `index` as a number, or `fallback` when the line is shorter.
    double NumberOr(std::size_t index, double fallback) const;
    // The single argument, which must be "yes" or "no".
    bool YesNo() const;
    // Requires between `min` and `max` arguments.
    void ExpectArgs(std::size_t min, std::size_t max) const;
    // All arguments, in order.
    std::vector<std::string> Args() const { return {words_.begin() + 1, words_.end()}; }

    // An error pointing at this line.
    [[noreturn]] void Fail(std::string_view message) const;

private:
    std::string origin_;
    int number_;
    std::vector<std::string> words_;
};

// Splits a source text into its meaningful lines; a word starting with '#' starts a comment.
std::vector<Line> SplitLines(std::string_view text, const std::string& origin);

}  // namespace wk::synth
