#pragma once
// The header of a WAV file checked before any decoder sees it: a truncated or absurd file is named, not played.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace wk {

// Why bytes that begin as a RIFF file are not a whole WAVE sound (a chunk running past the end, no "fmt " or
// "data" chunk, impossible channels, rate or sample size); nullopt for a sound WAV and for bytes that are no
// RIFF file at all.
std::optional<std::string> WavHeaderProblem(std::span<const std::uint8_t> bytes);

}  // namespace wk
