/*
 * Turns one line of a sound source into settings on a Layer. ApplyLayerLine picks a branch by the
 * line's key, checks the argument count, then reads the values through helpers that reject numbers
 * out of range. A key it does not handle returns false, which lets the caller try it elsewhere,
 * while a bad value for a known key goes to Line::Fail. The code after a Fail call relies on it
 * not returning.
 */
#include "synth/layer_parser.h"

#include <map>

namespace wk::synth {

namespace {
const std::map<std::string, Wave, std::less<>> kWaves = {{"sine", Wave::kSine},   {"square", Wave::kSquare},
                                                         {"saw", Wave::kSaw},     {"triangle", Wave::kTriangle},
                                                         {"noise", Wave::kNoise}, {"pluck", Wave::kPluck}};

const std::map<std::string, FilterType, std::less<>> kFilters = {
    {"lowpass", FilterType::kLowPass}, {"highpass", FilterType::kHighPass}, {"bandpass", FilterType::kBandPass}};

// Zero is refused as well, unlike in NotNegative.
double Positive(const Line& line, std::size_t index) {
    const double value = line.Number(index);
    if (value <= 0.0) line.Fail("'" + line.Key() + "' needs a value above 0");
    return value;
}

double NotNegative(const Line& line, std::size_t index) {
    const double value = line.Number(index);
    if (value < 0.0) line.Fail("'" + line.Key() + "' cannot be negative");
    return value;
}

// With one argument the pitch stays put: "freq 440" sets both start and end to 440. A later freq
// or ratio line replaces the earlier one, including its relative flag.
void ReadPitch(const Line& line, Layer& layer, bool relative) {
    line.ExpectArgs(1, 2);
    layer.relative_pitch = relative;
    layer.pitch_start = Positive(line, 0);
    layer.pitch_end = line.ArgCount() > 1 ? Positive(line, 1) : layer.pitch_start;
}
}  // namespace

bool ApplyLayerLine(const Line& line, Layer& layer, LayerUse use) {
    const std::string& key = line.Key();
    if (key == "wave") {
        line.ExpectArgs(1, 2);
        const auto found = kWaves.find(line.Word(0));
        // Fail has to leave the function here, because the next line dereferences the iterator.
        if (found == kWaves.end()) line.Fail("unknown wave '" + line.Word(0) + "'");
        layer.wave = found->second;
        if (line.ArgCount() > 1) layer.duty = line.Number(1);
    } else if (key == "freq") {
        ReadPitch(line, layer, false);
    } else if (key == "ratio") {
        // Reported as an error rather than returned as false, so the author is pointed to the key
        // that works in effects.
        if (use != LayerUse::kInstrument) line.Fail("'ratio' needs a played note: use 'freq' in effects");
        ReadPitch(line, layer, true);
    } else if (key == "sweep") {
        line.ExpectArgs(1, 1);
        layer.sweep = NotNegative(line, 0);
    } else if (key == "steps") {
        line.ExpectArgs(1, 64);
        // A second steps line replaces the first instead of adding to it.
        layer.steps.clear();
        for (std::size_t i = 0; i < line.ArgCount(); ++i) layer.steps.push_back(line.Number(i));
    } else if (key == "step_time") {
        line.ExpectArgs(1, 1);
        layer.step_time = Positive(line, 0);
    } else if (key == "vibrato") {
        line.ExpectArgs(2, 3);
        layer.vibrato_rate = NotNegative(line, 0);
        layer.vibrato_depth = NotNegative(line, 1);
        layer.vibrato_delay = line.ArgCount() > 2 ? NotNegative(line, 2) : 0.0;
    } else if (key == "env") {
        line.ExpectArgs(4, 4);
        layer.envelope =
            EnvelopeShape{NotNegative(line, 0), NotNegative(line, 1), NotNegative(line, 2), NotNegative(line, 3)};
        // The lower bound was already checked by NotNegative, so only the upper one is left.
        if (layer.envelope.sustain > 1.0) line.Fail("sustain is a level from 0 to 1");
    } else if (key == "gate" && use == LayerUse::kEffect) {
        line.ExpectArgs(1, 1);
        layer.gate = NotNegative(line, 0);
    } else if (key == "at" && use == LayerUse::kEffect) {
        line.ExpectArgs(1, 1);
        layer.at = NotNegative(line, 0);
    } else if (key == "filter") {
        line.ExpectArgs(2, 4);
        const auto found = kFilters.find(line.Word(0));
        if (found == kFilters.end()) line.Fail("unknown filter '" + line.Word(0) + "'");
        layer.filter = found->second;
        layer.cutoff_start = Positive(line, 1);
        // Omitted values are reset, not kept from an earlier filter line: "lowpass 800" gives a
        // steady 800 cutoff with resonance 0.
        layer.cutoff_end = line.ArgCount() > 2 ? Positive(line, 2) : layer.cutoff_start;
        layer.resonance = line.ArgCount() > 3 ? NotNegative(line, 3) : 0.0;
        if (layer.resonance >= 1.0) line.Fail("resonance must stay below 1");
    } else if (key == "filter_time") {
        line.ExpectArgs(1, 1);
        layer.filter_time = NotNegative(line, 0);
    } else if (key == "drive") {
        line.ExpectArgs(1, 1);
        layer.drive = NotNegative(line, 0);
    } else if (key == "gain") {
        line.ExpectArgs(1, 1);
        layer.gain = NotNegative(line, 0);
    } else if (key == "bright") {
        line.ExpectArgs(1, 1);
        layer.bright = NotNegative(line, 0);
    } else if (key == "scatter" && use == LayerUse::kEffect) {
        line.ExpectArgs(3, 3);
        // The cast drops any fraction, so 3.9 gives 3 hits.
        layer.scatter_count = static_cast<int>(Positive(line, 0));
        layer.scatter_spread = NotNegative(line, 1);
        layer.scatter_window = Positive(line, 2);
    } else {
        return false;
    }
    return true;
}

}  // namespace wk::synth
