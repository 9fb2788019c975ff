#pragma once
#include "synth/rendered_clip.h"
#include "synth/sound_effect.h"

namespace wk::synth {

// Plays every layer of `effect` at its place in time, then its echo and room.
RenderedClip RenderSoundEffect(const SoundEffect& effect);

}  // namespace wk::synth
