#include "synth/effect_renderer.h"

#include "synth/random.h"
#include "synth/voice.h"

namespace wk::synth {

namespace {
// Scattered hits vary in loudness between this and full.
constexpr double kQuietestScatter = 0.5;

void AddRoom(Buffer& mix, const std::optional<ReverbSend>& send) {
    if (!send || send->mix <= 0.0) return;
    Reverb room(send->room);
    const Buffer wet = room.Process(mix);
    MixInto(mix, wet, 0, static_cast<float>(send->mix));
}
}  // namespace

RenderedClip RenderSoundEffect(const SoundEffect& effect) {
    Buffer mix;
    std::uint32_t voice_seed = effect.seed;
    for (std::size_t index = 0; index < effect.layers.size(); ++index) {
        const Layer& layer = effect.layers[index];
        Random chance(effect.seed * 7919u + static_cast<std::uint32_t>(index) * 104729u + 1u);
        const bool scattered = layer.scatter_count > 0;
        const int hits = scattered ? layer.scatter_count : 1;
        for (int hit = 0; hit < hits; ++hit) {
            VoiceCall call;
            call.note_hz = 1.0;
            call.gate_seconds = layer.gate;
            call.seed = ++voice_seed;
            double at = layer.at;
            if (scattered) {
                at += chance.NextUnit() * layer.scatter_window;
                call.detune_semitones = chance.NextSigned() * layer.scatter_spread;
                call.velocity = kQuietestScatter + (1.0 - kQuietestScatter) * chance.NextUnit();
            }
            MixInto(mix, RenderVoice(layer, call), SecondsToSamples(at));
        }
    }
    const std::size_t loop_length = effect.loop ? SecondsToSamples(effect.length) : 0;
    if (mix.size() < loop_length) mix.resize(loop_length, 0.0f);
    if (effect.echo) ApplyEcho(mix, *effect.echo);
    AddRoom(mix, effect.reverb);
    return RenderedClip{std::move(mix), loop_length, {}};
}

}  // namespace wk::synth
