#pragma once
#include <cstdint>
#include <vector>

#include "synth/envelope.h"
#include "synth/oscillator.h"
#include "synth/svf_filter.h"

namespace wk::synth {

// One sounding part of an effect or of an instrument: a source, its pitch movement, a filter and an envelope.
struct Layer {
    Wave wave = Wave::kSine;
    double duty = 0.5;            // square: share of the cycle spent high
    double bright = 0.5;          // pluck: pick hardness
    bool relative_pitch = false;  // true: pitch is a ratio of the played note; false: Hz
    double pitch_start = 440.0;
    double pitch_end = 440.0;
    double sweep = 0.0;         // seconds to glide (exponentially) from start to end pitch
    std::vector<double> steps;  // arpeggio, semitones; each lasts step_time, the last one holds
    double step_time = 0.0;
    double vibrato_rate = 0.0;   // Hz
    double vibrato_depth = 0.0;  // semitones
    double vibrato_delay = 0.0;  // seconds before the vibrato fades in
    EnvelopeShape envelope;
    double gate = -1.0;  // effects: seconds held; below 0 means "attack plus decay"
    double at = 0.0;     // effects: seconds after the start
    FilterType filter = FilterType::kNone;
    double cutoff_start = 20000.0;
    double cutoff_end = 20000.0;
    double resonance = 0.0;
    double filter_time = -1.0;  // seconds to glide the cutoff; below 0 means over the whole voice
    double drive = 0.0;         // soft saturation, 0 = clean
    double gain = 1.0;
    int scatter_count = 0;        // effects: play this many times at random moments...
    double scatter_spread = 0.0;  // ...each detuned by up to this many semitones...
    double scatter_window = 0.0;  // ...within this many seconds from `at`
};

}  // namespace wk::synth
