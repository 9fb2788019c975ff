#pragma once
// How long a sound file plays, read from its bytes without a sound device.
#include <cstdint>
#include <optional>
#include <span>

namespace wk {

// The playing time in seconds of a WAV or Ogg Vorbis file; nullopt when the bytes are neither or are damaged.
std::optional<double> ProbeClipLength(std::span<const std::uint8_t> bytes);

}  // namespace wk
