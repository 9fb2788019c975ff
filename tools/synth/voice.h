#pragma once
#include <cstdint>

#include "synth/layer.h"
#include "synth/signal.h"

namespace wk::synth {

// How one layer is played: its base pitch (for relative layers), loudness and how long the key is held.
struct VoiceCall {
    double note_hz = 261.63;
    double velocity = 1.0;
    double gate_seconds = 0.0;
    double detune_semitones = 0.0;
    std::uint32_t seed = 1;
};

// Renders one layer from note-on until its envelope has closed.
Buffer RenderVoice(const Layer& layer, const VoiceCall& call);

}  // namespace wk::synth
