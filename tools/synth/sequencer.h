#pragma once
#include "synth/rendered_clip.h"
#include "synth/song.h"

namespace wk::synth {

// Plays the song's sections in order: every note on its instrument, each part through its echo, then the room.
// A looping song comes back with loop_length set to the exact length of one pass through the order.
RenderedClip RenderSong(const Song& song);

}  // namespace wk::synth
