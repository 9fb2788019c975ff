/*
 * Renders a layer sample by sample: a pitched source, a filter with a gliding cutoff, optional
 * tanh drive, then envelope and level. The envelope is built first because its end time sets the
 * buffer length and, when filter_time is negative, the length of the cutoff glide. The filter
 * keeps state between samples, so they must be computed in order.
 */
#include "synth/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "synth/pluck_string.h"

namespace wk::synth {

namespace {
// Vibrato depth eases in over this long after its delay, so held notes bloom rather than wobble at once.
constexpr double kVibratoFadeIn = 0.25;

// Converts an offset to a frequency ratio: 12 gives 2, -12 gives 0.5.
double Semitones(double semis) { return std::exp2(semis / 12.0); }

// Exponential glide from `from` to `to` over `seconds`, then holds `to`.
double Glide(double from, double to, double seconds, double t) {
    // The ratio below needs both ends above zero; otherwise the value stays at `from` and jumps to
    // `to` once the time is up. With zero seconds, `to` applies from t = 0.
    if (seconds <= 0.0 || t >= seconds || from <= 0.0 || to <= 0.0) return t >= seconds ? to : from;
    // Equal times give equal ratios: 200 to 800 over 1 s passes 400 at 0.5 s.
    return from * std::pow(to / from, t / seconds);
}

double ArpeggioSemitones(const Layer& layer, double t) {
    if (layer.steps.empty()) return 0.0;
    if (layer.step_time <= 0.0) return layer.steps.front();
    const auto index = static_cast<std::size_t>(t / layer.step_time);
    // The last step is held: with three steps of 0.1 s, t = 0.35 gives index 3, clamped to 2.
    return layer.steps[std::min(index, layer.steps.size() - 1)];
}

double VibratoSemitones(const Layer& layer, double t) {
    if (layer.vibrato_depth <= 0.0 || t < layer.vibrato_delay) return 0.0;
    const double since = t - layer.vibrato_delay;
    const double depth = layer.vibrato_depth * std::min(1.0, since / kVibratoFadeIn);
    // Phase runs from the end of the delay, so the sine starts at zero and the pitch does not
    // jump.
    return depth * std::sin(2.0 * std::numbers::pi * layer.vibrato_rate * since);
}
}  // namespace

Buffer RenderVoice(const Layer& layer, const VoiceCall& call) {
    // For a relative layer the pitch fields are multiples of the note; otherwise they are in Hz.
    const double base = layer.relative_pitch ? call.note_hz : 1.0;
    const double detune = Semitones(call.detune_semitones);
    const double start_hz = base * layer.pitch_start * detune;
    const double end_hz = base * layer.pitch_end * detune;
    const Envelope envelope(layer.envelope, call.gate_seconds);
    const std::size_t length = SecondsToSamples(envelope.EndTime());
    const double filter_time = layer.filter_time < 0.0 ? envelope.EndTime() : layer.filter_time;

    Oscillator oscillator(layer.wave, layer.duty, call.seed);
    std::optional<PluckString> string;
    // The string gets its pitch once, here, so sweep, arpeggio and vibrato do not affect it.
    if (layer.wave == Wave::kPluck) string.emplace(start_hz, layer.bright, call.seed);
    SvfFilter filter(layer.filter, layer.resonance);
    // Dividing by tanh(drive) makes a sample of 1.0 come out as 1.0 again at whatever drive is
    // set.
    const double drive_norm = layer.drive > 0.0 ? std::tanh(layer.drive) : 1.0;
    const double level = layer.gain * call.velocity;

    Buffer out(length, 0.0f);
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double sample = 0.0;
        if (string) {
            sample = string->Next();
        } else {
            const double hz = Glide(start_hz, end_hz, layer.sweep, t) *
                              Semitones(ArpeggioSemitones(layer, t) + VibratoSemitones(layer, t));
            sample = oscillator.Next(hz);
        }
        sample = filter.Process(sample, Glide(layer.cutoff_start, layer.cutoff_end, filter_time, t));
        if (layer.drive > 0.0) sample = std::tanh(sample * layer.drive) / drive_norm;
        out[i] = static_cast<float>(sample * envelope.LevelAt(t) * level);
    }
    return out;
}

}  // namespace wk::synth
