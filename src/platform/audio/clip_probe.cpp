#include "platform/audio/clip_probe.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

namespace wk {
namespace {

constexpr std::array<std::uint8_t, 4> kOggCapture{'O', 'g', 'g', 'S'};
// Capture pattern, version, header type, granule position (8), serial (4), sequence (4), checksum (4), segment count.
constexpr size_t kOggPageHeader = 27;
constexpr size_t kOggGranuleAt = 6;
constexpr size_t kOggSerialAt = 14;
constexpr size_t kOggSegmentsAt = 26;
// A Vorbis identification packet: type 1, "vorbis", version (4), channels (1), sample rate (4).
constexpr size_t kVorbisIdLength = 16;
constexpr size_t kVorbisRateAt = 12;

std::uint64_t ReadLittle(std::span<const std::uint8_t> bytes, size_t at, size_t count) {
    std::uint64_t value = 0;
    for (size_t i = 0; i < count; ++i) value |= std::uint64_t{bytes[at + i]} << (8 * i);
    return value;
}

bool IsOggPage(std::span<const std::uint8_t> bytes, size_t at) {
    return at + kOggPageHeader <= bytes.size() &&
           std::equal(kOggCapture.begin(), kOggCapture.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

std::optional<double> ProbeWav(std::span<const std::uint8_t> bytes) {
    // SDL reads every WAV encoding it can play (PCM, float, ADPCM …) and hands back plain samples.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    SDL_AudioSpec wav{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &wav, &samples, &length)) return std::nullopt;
    SDL_FreeWAV(samples);
    const int frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
    if (frameBytes <= 0 || wav.freq <= 0) return std::nullopt;
    const Uint32 wholeFrames = length / static_cast<Uint32>(frameBytes);
    return static_cast<double>(wholeFrames) / wav.freq;
}

std::optional<double> ProbeOggVorbis(std::span<const std::uint8_t> bytes) {
    if (!IsOggPage(bytes, 0)) return std::nullopt;
    const size_t segments = bytes[kOggSegmentsAt];
    const size_t packetAt = kOggPageHeader + segments;
    if (packetAt + kVorbisIdLength > bytes.size() || bytes[packetAt] != 1 ||
        std::memcmp(&bytes[packetAt + 1], "vorbis", 6) != 0)
        return std::nullopt;
    const auto rate = ReadLittle(bytes, packetAt + kVorbisRateAt, 4);
    if (rate == 0) return std::nullopt;
    const auto serial = ReadLittle(bytes, kOggSerialAt, 4);
    // The last page of the stream carries the number of samples decoded by its end.
    for (size_t at = bytes.size() - kOggPageHeader + 1; at-- > 0;) {
        if (!IsOggPage(bytes, at) || ReadLittle(bytes, at + kOggSerialAt, 4) != serial) continue;
        const auto granule = ReadLittle(bytes, at + kOggGranuleAt, 8);
        if (granule == ~std::uint64_t{0}) continue;  // a page on which no packet ends
        return static_cast<double>(granule) / static_cast<double>(rate);
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> ProbeClipLength(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kOggPageHeader) return std::nullopt;
    if (IsOggPage(bytes, 0)) return ProbeOggVorbis(bytes);
    return ProbeWav(bytes);
}

}  // namespace wk
