#pragma once
// A sound loaded by name: its length and the mixer's prepared samples.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/mixer.h"

namespace wk {

class AudioClip {
public:
    AudioClip(std::string name, float length, std::unique_ptr<MixerSound> sound);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The largest sound file read; the longest shipped music is about 5 MB.
    static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;
    // The bytes of a file read through SDL_RWops (so a phone reads them from its package); nullopt when it does not
    // open or holds more than kMaxFileBytes.
    static std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& file);
    // A clip from a WAV or OGG file's bytes, prepared on the mixer; nullptr (logged, naming `file`) when they do not
    // decode.
    static std::unique_ptr<AudioClip> Decode(std::span<const std::uint8_t> bytes, const std::filesystem::path& file,
                                             std::string name, Mixer& mixer);

    const std::string& name() const { return name_; }
    // Playing time in seconds.
    float length() const { return length_; }
    const MixerSound& sound() const { return *sound_; }

private:
    std::string name_;
    float length_;
    std::unique_ptr<MixerSound> sound_;
};

}  // namespace wk
