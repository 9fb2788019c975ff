#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace wk::synth {

// Decoded 16-bit PCM audio.
struct WavData {
    int sample_rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;  // interleaved when there is more than one channel
};

// Writes 16-bit PCM (`channels` interleaved) in the plain 44-byte-header layout every loader reads; false when the file
// cannot be written.
bool WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int sample_rate,
              int channels = 1);

// Reads a 16-bit PCM WAV, skipping chunks it does not need; nullopt when the file is missing, cut short or
// not 16-bit PCM.
std::optional<WavData> ReadWav(const std::filesystem::path& path);

}  // namespace wk::synth
