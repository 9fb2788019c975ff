#pragma once
#include <vector>

#include "synth/signal.h"

namespace wk::synth {

// Room size and damping in [0, 1]: a small bright room up to a large soft hall.
struct ReverbParams {
    double size = 0.5;
    double damping = 0.5;
};

// One ear's room: eight damped comb filters in parallel, then four all-pass diffusers.
class Reverb final {
public:
    // Extra delay (samples) on every line of the second ear's room, the classic way to make a stereo pair.
    static constexpr std::size_t kStereoSpread = 23;

    // `spread` lengthens every delay line, so two rooms with different spreads sound alike but do not match.
    explicit Reverb(const ReverbParams& params, std::size_t spread = 0);

    // The room's response to `dry`, as long as `dry` plus the time the room takes to fall silent.
    Buffer Process(const Buffer& dry);
    // Seconds the room keeps sounding after the input stops.
    double TailSeconds() const;

private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t pos = 0;
    };

    float Step(float input);

    std::vector<Comb> combs_;
    std::vector<AllPass> allpasses_;
    float feedback_;
    float damping_;
};

}  // namespace wk::synth
