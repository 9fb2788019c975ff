/*
 * Computes a note's loudness from the time since its start. The constructor clamps the shape
 * first, so the divisions by attack and release never meet zero.
 */
#include "synth/envelope.h"

#include <algorithm>

namespace wk::synth {

namespace {
// Quadratic ease-out from 1 to 0 over u in [0, 1]: quick at first, flat at the end.
double EaseDown(double u) {
    if (u >= 1.0) return 0.0;
    const double rest = 1.0 - u;
    return rest * rest;
}
}  // namespace

Envelope::Envelope(const EnvelopeShape& shape, double gate_seconds)
    : shape_(shape), gate_(std::max(0.0, gate_seconds)) {
    shape_.attack = std::max(kMinEdge, shape_.attack);
    shape_.release = std::max(kMinEdge, shape_.release);
    shape_.decay = std::max(0.0, shape_.decay);
    shape_.sustain = std::clamp(shape_.sustain, 0.0, 1.0);
}

// A zero decay jumps straight to sustain, which also avoids dividing by it.
double Envelope::HeldLevel(double t) const {
    if (t < shape_.attack) return t / shape_.attack;
    if (shape_.decay <= 0.0) return shape_.sustain;
    const double u = (t - shape_.attack) / shape_.decay;
    return shape_.sustain + (1.0 - shape_.sustain) * EaseDown(u);
}

// The release scales the level held at the gate: with a 0.01 s attack and a 0.005 s gate it starts
// from 0.5, and halfway through it is 0.125.
double Envelope::LevelAt(double t) const {
    if (t < 0.0) return 0.0;
    if (t < gate_) return HeldLevel(t);
    return HeldLevel(gate_) * EaseDown((t - gate_) / shape_.release);
}

}  // namespace wk::synth
