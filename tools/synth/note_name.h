#pragma once
#include <optional>
#include <string_view>

namespace wk::synth {

// Frequency in Hz of a note written like "A4", "F#3" or "Bb5" (A4 = 440 Hz, equal temperament); nullopt when
// the text is not a note.
std::optional<double> NoteFrequency(std::string_view name);

}  // namespace wk::synth
