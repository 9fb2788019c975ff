/*
 * Reads a sound effect's text in one pass, where 'layer' opens a new layer and later layer
 * settings go to the newest one. Settings of the whole effect may stand before, between or after
 * the layers. What depends on several lines, such as a loop having a length or a layer's default
 * gate, is settled after the last line.
 */
#include "synth/sound_effect.h"

#include "synth/layer_parser.h"
#include "synth/text_lines.h"

namespace wk::synth {

SoundEffect ParseSoundEffect(std::string_view text, const std::string& origin) {
    SoundEffect effect;
    for (const Line& line : SplitLines(text, origin)) {
        const std::string& key = line.Key();
        if (key == "layer") {
            line.ExpectArgs(0, 0);
            effect.layers.emplace_back();
        } else if (!effect.layers.empty() && ApplyLayerLine(line, effect.layers.back(), LayerUse::kEffect)) {
            continue;
        } else if (key == "length") {
            line.ExpectArgs(1, 1);
            effect.length = line.Number(0);
        } else if (key == "loop") {
            effect.loop = line.YesNo();
        } else if (key == "peak") {
            line.ExpectArgs(1, 1);
            effect.peak_dbfs = line.Number(0);
            if (effect.peak_dbfs > -0.1) line.Fail("peak must stay below full scale (-0.1 dBFS or less)");
        } else if (key == "echo") {
            line.ExpectArgs(3, 3);
            effect.echo = EchoParams{line.Number(0), line.Number(1), line.Number(2)};
        } else if (key == "reverb") {
            line.ExpectArgs(3, 3);
            // The text gives the mix first, then room size and damping, while ReverbSend holds the
            // room first.
            effect.reverb = ReverbSend{ReverbParams{line.Number(1), line.Number(2)}, line.Number(0)};
        } else if (key == "seed") {
            line.ExpectArgs(1, 1);
            effect.seed = static_cast<std::uint32_t>(line.Number(0));
        } else {
            line.Fail("unknown setting '" + key + "'" +
                      (effect.layers.empty() ? " (layer settings follow 'layer')" : ""));
        }
    }
    if (effect.layers.empty()) throw ParseError(origin + ": an effect needs at least one 'layer'");
    if (effect.loop && effect.length <= 0.0) throw ParseError(origin + ": a loop needs a 'length' in seconds");
    for (Layer& layer : effect.layers) {
        // A negative gate stands for "not set". It is filled in here because the envelope may be
        // written after the gate: attack 0.01 and decay 0.2 give 0.21 seconds, so release starts
        // as the decay ends.
        if (layer.gate < 0.0) layer.gate = layer.envelope.attack + layer.envelope.decay;
    }
    return effect;
}

}  // namespace wk::synth
