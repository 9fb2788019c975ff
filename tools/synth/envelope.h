#pragma once

namespace wk::synth {

// Attack, decay and release in seconds; sustain as a level in [0, 1].
struct EnvelopeShape {
    double attack = 0.002;
    double decay = 0.1;
    double sustain = 0.0;
    double release = 0.05;
};

// Amplitude over one note: linear rise, eased fall to the sustain level while the key is held, then an eased
// fall to silence that starts from wherever the level was when the key was let go (so no step, ever).
class Envelope final {
public:
    // Shortest attack and release: anything quicker would click.
    static constexpr double kMinEdge = 0.002;

    Envelope(const EnvelopeShape& shape, double gate_seconds);

    // Level in [0, 1] at `t` seconds after note-on.
    double LevelAt(double t) const;
    // Seconds from note-on until the level is 0 for good.
    double EndTime() const { return gate_ + shape_.release; }

private:
    double HeldLevel(double t) const;

    EnvelopeShape shape_;
    double gate_;
};

}  // namespace wk::synth
