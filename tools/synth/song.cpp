#include "synth/song.h"

#include <algorithm>
#include <set>

#include "synth/layer_parser.h"
#include "synth/note_name.h"
#include "synth/text_lines.h"

namespace wk::synth {

namespace {
// Drum hits are played as this note; drum layers usually set their own pitch in Hz.
constexpr double kHitNoteHz = 261.63;
constexpr double kNormalVelocity = 0.8;
constexpr double kAccentVelocity = 1.0;
constexpr double kGhostVelocity = 0.45;

// Words that end an open instrument or pattern. ParseSong tests for them first, so a layer setting
// or a pattern token cannot share one of these names.
const std::set<std::string, std::less<>> kBlockKeys = {"tempo",  "steps",      "bar",     "swing",   "loop", "peak",
                                                       "reverb", "instrument", "pattern", "section", "order"};

// Gives an index rather than a pointer, because the vectors may still grow and move their items.
// The first match wins when a name occurs twice. There is no return after Fail, which has to
// throw.
template <typename T>
std::size_t FindByName(const std::vector<T>& items, const std::string& name, const Line& line, std::string_view what) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return i;
    }
    line.Fail("no " + std::string(what) + " named '" + name + "' (declare it first)");
}

// Reads pattern rows step by step, checking that every bar between '|' marks is full.
class PatternReader final {
public:
    // Keeps a reference into song.patterns, so the reader must be gone before another pattern is
    // added there. The bar size is fixed here: a later 'steps' or 'bar' line changes the check
    // only for patterns that follow it.
    PatternReader(Pattern& pattern, int steps_per_bar) : pattern_(pattern), steps_per_bar_(steps_per_bar) {}

    void ReadRow(const Line& line) {
        // The line's key is simply the first token of the row, so it is put back in front of the
        // arguments.
        std::vector<std::string> tokens{line.Key()};
        for (const std::string& word : line.Args()) tokens.push_back(word);
        for (const std::string& token : tokens) ReadToken(token, line);
    }

    void Finish(const Line& line) const {
        // Bars are optional: a pattern without '|' may have any length. With them the last bar
        // must be full even if no '|' closes it, so 20 steps at 16 a bar fail.
        if (used_bars_ && pattern_.length % steps_per_bar_ != 0) {
            line.Fail("pattern '" + pattern_.name + "' ends in the middle of a bar");
        }
    }

private:
    void ReadToken(const std::string& token, const Line& line) {
        if (token == "|") {
            // A count of 0 passes, so a row may open with '|' even when the row before ended with
            // one.
            if (bar_fill_ != 0 && bar_fill_ != steps_per_bar_) {
                line.Fail("a bar of '" + pattern_.name + "' has " + std::to_string(bar_fill_) + " steps, expected " +
                          std::to_string(steps_per_bar_));
            }
            bar_fill_ = 0;
            used_bars_ = true;
            return;
        }
        if (token == "-") {
            // Holding starts only after a note has been stored, so notes.back() exists below. A
            // '|' or a new row leaves it on, which lets a note be held across bars; a '.' ends it.
            if (!holding_) line.Fail("'-' holds a note, but no note is sounding");
            // "C4 - - ." becomes one note of length 3 in a pattern of 4 steps.
            ++pattern_.notes.back().length;
        } else if (token == ".") {
            holding_ = false;
        } else {
            pattern_.notes.push_back(ReadNote(token, line));
            holding_ = true;
        }
        ++pattern_.length;
        ++bar_fill_;
    }

    NoteEvent ReadNote(const std::string& token, const Line& line) const {
        NoteEvent note;
        // The pattern's length grows only after the token is read, so it is still this note's own
        // step. This also keeps the notes in the rising order that RenderSong needs.
        note.step = pattern_.length;
        if (token == "x" || token == "X" || token == "o") {
            note.frequencies = {kHitNoteHz};
            note.velocity = token == "X" ? kAccentVelocity : token == "o" ? kGhostVelocity : kNormalVelocity;
            return note;
        }
        std::string body = token;
        note.velocity = kNormalVelocity;
        // The size test leaves a lone "!" whole, to be turned down as a note below. Hits have
        // returned already, so "x!" is not an accent but an error.
        if (body.size() > 1 && body.back() == '!') {
            note.velocity = kAccentVelocity;
            body.pop_back();
        }
        std::size_t start = 0;
        // Running up to and including the end makes a trailing '+' produce an empty name, which
        // fails: "C4+" reads "C4", then "". Without a further '+', the last name ends at
        // body.size() and start moves past it, ending the loop.
        while (start <= body.size()) {
            const std::size_t plus = std::min(body.find('+', start), body.size());
            const std::string name = body.substr(start, plus - start);
            const auto hz = NoteFrequency(name);
            if (!hz) line.Fail("'" + token + "' is not a note, a chord, a hit (x X o), '.' or '-'");
            note.frequencies.push_back(*hz);
            start = plus + 1;
        }
        return note;
    }

    Pattern& pattern_;
    int steps_per_bar_;
    int bar_fill_ = 0;
    bool used_bars_ = false;
    bool holding_ = false;
};

void ReadInstrumentLine(const Line& line, Instrument& instrument) {
    const std::string& key = line.Key();
    if (key == "layer") {
        line.ExpectArgs(0, 0);
        instrument.layers.emplace_back();
    } else if (!instrument.layers.empty() && ApplyLayerLine(line, instrument.layers.back(), LayerUse::kInstrument)) {
        return;
    } else if (key == "volume") {
        line.ExpectArgs(1, 1);
        instrument.volume = line.Number(0);
    } else if (key == "gate") {
        line.ExpectArgs(1, 1);
        instrument.gate = std::clamp(line.Number(0), 0.05, 1.0);
    } else if (key == "send") {
        line.ExpectArgs(1, 1);
        instrument.send = line.Number(0);
    } else if (key == "pan") {
        line.ExpectArgs(1, 1);
        instrument.pan = std::clamp(line.Number(0), -1.0, 1.0);
    } else if (key == "echo") {
        line.ExpectArgs(3, 3);
        instrument.echo = EchoParams{line.Number(0), line.Number(1), line.Number(2)};
    } else {
        line.Fail("unknown instrument setting '" + key + "'" +
                  (instrument.layers.empty() ? " (layer settings follow 'layer')" : ""));
    }
}

// Needs no branch for unknown keys: ParseSong has already turned those away and handles
// 'instrument', 'pattern', 'section' and 'order' itself.
void ReadHeaderLine(const Line& line, Song& song) {
    const std::string& key = line.Key();
    if (key == "tempo") {
        line.ExpectArgs(1, 1);
        song.tempo = line.Number(0);
        if (song.tempo < 20.0 || song.tempo > 400.0) line.Fail("tempo is beats per minute, 20 to 400");
    } else if (key == "steps" || key == "bar") {
        line.ExpectArgs(1, 1);
        const int value = static_cast<int>(line.Number(0));
        if (value < 1 || value > 16) line.Fail("'" + key + "' is a whole number from 1 to 16");
        (key == "steps" ? song.steps_per_beat : song.beats_per_bar) = value;
    } else if (key == "swing") {
        line.ExpectArgs(1, 1);
        // At most half a step late, so a swung step still starts before the one after it.
        song.swing = std::clamp(line.Number(0), 0.0, 0.5);
    } else if (key == "loop") {
        song.loop = line.YesNo();
    } else if (key == "peak") {
        line.ExpectArgs(1, 1);
        song.peak_dbfs = line.Number(0);
        if (song.peak_dbfs > -0.1) line.Fail("peak must stay below full scale (-0.1 dBFS or less)");
    } else if (key == "reverb") {
        line.ExpectArgs(2, 2);
        song.room = ReverbParams{line.Number(0), line.Number(1)};
    }
}
}  // namespace

Song ParseSong(std::string_view text, const std::string& origin) {
    Song song;
    enum class Block { kHeader, kInstrument, kPattern } block = Block::kHeader;
    std::optional<PatternReader> reader;
    // Holds the line that opened the pattern, so an unfilled last bar is reported there and not at
    // the line that happened to end the pattern.
    std::optional<Line> pattern_line;
    const auto finish_pattern = [&] {
        if (reader) reader->Finish(*pattern_line);
        reader.reset();
    };
    for (const Line& line : SplitLines(text, origin)) {
        const std::string& key = line.Key();
        const bool block_key = kBlockKeys.contains(key);
        if (block == Block::kPattern && !block_key) {
            reader->ReadRow(line);
            continue;
        }
        if (block == Block::kInstrument && !block_key) {
            ReadInstrumentLine(line, song.instruments.back());
            continue;
        }
        if (!block_key) line.Fail("unknown setting '" + key + "'");
        // Must come before a new pattern is added: emplace_back may move the patterns and leave
        // the old reader's reference dangling. It does nothing when no pattern is open.
        finish_pattern();
        // Single-line settings leave the header state in place, so instrument settings cannot
        // resume after one without a new 'instrument' line.
        block = Block::kHeader;
        if (key == "instrument") {
            line.ExpectArgs(1, 1);
            song.instruments.emplace_back().name = line.Word(0);
            block = Block::kInstrument;
        } else if (key == "pattern") {
            line.ExpectArgs(2, 2);
            Pattern& pattern = song.patterns.emplace_back();
            pattern.name = line.Word(0);
            pattern.instrument = FindByName(song.instruments, line.Word(1), line, "instrument");
            reader.emplace(pattern, song.StepsPerBar());
            pattern_line = line;
            block = Block::kPattern;
        } else if (key == "section") {
            line.ExpectArgs(2, 32);
            Section section{line.Word(0), {}, 0};
            for (std::size_t i = 1; i < line.ArgCount(); ++i) {
                const std::size_t index = FindByName(song.patterns, line.Word(i), line, "pattern");
                section.patterns.push_back(index);
                // The section lasts as long as its longest pattern: lengths 16 and 32 give 32, and
                // RenderSong plays the shorter one twice.
                section.length = std::max(section.length, song.patterns[index].length);
            }
            if (section.length == 0) line.Fail("section '" + section.name + "' has no steps");
            song.sections.push_back(std::move(section));
        } else if (key == "order") {
            line.ExpectArgs(1, 256);
            for (const std::string& name : line.Args())
                song.order.push_back(FindByName(song.sections, name, line, "section"));
        } else {
            ReadHeaderLine(line, song);
        }
    }
    // No block key follows the last pattern, so its final bar is checked here.
    finish_pattern();
    if (song.order.empty()) throw ParseError(origin + ": a song needs an 'order' of sections");
    for (const Instrument& instrument : song.instruments) {
        if (instrument.layers.empty())
            throw ParseError(origin + ": instrument '" + instrument.name + "' has no 'layer'");
    }
    for (const Pattern& pattern : song.patterns) {
        // The section check misses an empty pattern that sits beside a longer one. It has to be
        // refused here, since RenderSong steps through a section by pattern length and would never
        // finish.
        if (pattern.length == 0) throw ParseError(origin + ": pattern '" + pattern.name + "' has no steps");
    }
    return song;
}

}  // namespace wk::synth
