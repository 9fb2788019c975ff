#pragma once
#include "synth/layer.h"
#include "synth/text_lines.h"

namespace wk::synth {

// Where a layer is used: effects place layers in time, instruments follow the note being played.
enum class LayerUse { kEffect, kInstrument };

// Applies `line` to `layer` when its key is a layer setting; false when the key belongs to something else.
// Bad values are reported as a ParseError at that line.
bool ApplyLayerLine(const Line& line, Layer& layer, LayerUse use);

}  // namespace wk::synth
