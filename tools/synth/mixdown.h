#pragma once
#include <cstdint>
#include <vector>

#include "synth/rendered_clip.h"

namespace wk::synth {

// Folds every sample past `loop_length` back onto the start (again and again if the tail is longer than the
// loop), so the last sample of the loop flows into the first exactly as a repeat would sound. Shrinks the
// buffer to `loop_length`.
void WrapTail(Buffer& samples, std::size_t loop_length);

// The clip as it ships: offset removed, a loop's tail wrapped onto its start or a one-shot's silent end cut,
// scaled so its loudest sample sits at `peak_dbfs`, rounded to 16 bits. Never clips. A stereo clip comes out
// interleaved, left first, both sides cut and scaled together.
std::vector<std::int16_t> FinishClip(RenderedClip clip, double peak_dbfs);

// Loudest sample relative to full scale, in dB; -120 for silence.
double PeakDbfs(const std::vector<std::int16_t>& samples);

}  // namespace wk::synth
