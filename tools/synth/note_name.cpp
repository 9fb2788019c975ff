/*
 * Turns a note's text into its pitch in one left-to-right pass: a letter in either case, at most
 * one '#' or 'b', then exactly one octave digit that must end the text.
 */
#include "synth/note_name.h"

#include <array>
#include <cctype>
#include <cmath>

namespace wk::synth {

namespace {
constexpr double kConcertA = 440.0;
constexpr int kConcertAMidi = 69;
// Semitones above C for the letters A to G.
constexpr std::array<int, 7> kLetterSemitones = {9, 11, 0, 2, 4, 5, 7};
}  // namespace

std::optional<double> NoteFrequency(std::string_view name) {
    if (name.size() < 2) return std::nullopt;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kLetterSemitones[static_cast<std::size_t>(letter - 'A')];
    std::size_t pos = 1;
    if (name[pos] == '#') {
        ++semitone;
        ++pos;
    } else if (name[pos] == 'b') {
        --semitone;
        ++pos;
    }
    if (pos + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[pos]))) return std::nullopt;
    const int octave = name[pos] - '0';
    // "C4" gives 12 * 5 + 0 = 60 and "A4" gives 60 + 9 = 69, exactly 440 Hz. An accidental may
    // leave the octave: "Cb4" gives 59, the B below.
    const int midi = 12 * (octave + 1) + semitone;
    return kConcertA * std::exp2((midi - kConcertAMidi) / 12.0);
}

}  // namespace wk::synth
