#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "synth/echo.h"
#include "synth/layer.h"
#include "synth/reverb.h"

namespace wk::synth {

// A voice the song plays notes on: layers that follow the note's pitch, plus how the part sits in the mix.
struct Instrument {
    std::string name;
    std::vector<Layer> layers;
    double volume = 1.0;
    double gate = 0.9;               // share of each written note the key is held
    double send = 0.0;               // how much goes into the song's room
    double pan = 0.0;                // -1 left to 1 right
    std::optional<EchoParams> echo;  // delay in beats
};

// One note (or chord) in a pattern, in grid steps.
struct NoteEvent {
    int step = 0;
    int length = 1;
    std::vector<double> frequencies;
    double velocity = 0.8;
};

struct Pattern {
    std::string name;
    std::size_t instrument = 0;
    int length = 0;  // steps
    std::vector<NoteEvent> notes;
};

// Patterns that play together; shorter ones repeat until the longest has finished.
struct Section {
    std::string name;
    std::vector<std::size_t> patterns;
    int length = 0;  // steps
};

// A piece of music as its .song source describes it.
struct Song {
    double tempo = 120.0;  // beats per minute
    int steps_per_beat = 4;
    int beats_per_bar = 4;
    double swing = 0.0;  // share of a step that every second step is pushed late
    bool loop = true;
    double peak_dbfs = -1.0;
    ReverbParams room;
    std::vector<Instrument> instruments;
    std::vector<Pattern> patterns;
    std::vector<Section> sections;
    std::vector<std::size_t> order;

    // Seconds in one grid step.
    double StepSeconds() const { return 60.0 / tempo / steps_per_beat; }
    // Steps in one bar.
    int StepsPerBar() const { return steps_per_beat * beats_per_bar; }
};

// Reads a .song source; a ParseError names the line of the first mistake.
Song ParseSong(std::string_view text, const std::string& origin);

}  // namespace wk::synth
