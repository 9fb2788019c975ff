#include "platform/audio/audio_clip.h"

#include <SDL.h>

#include "platform/audio/clip_probe.h"
#include "platform/audio/wav_header.h"
#include "platform/core/log.h"

namespace wk {

std::optional<std::vector<std::uint8_t>> AudioClip::ReadFile(const std::filesystem::path& file) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return std::nullopt;
    const Sint64 size = SDL_RWsize(rw);
    // A folder opens as a file of absurd size, and a huge file would fill memory: neither is a sound.
    if (size > static_cast<Sint64>(kMaxFileBytes)) {
        SDL_RWclose(rw);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    const size_t read = bytes.empty() ? 0 : SDL_RWread(rw, bytes.data(), 1, bytes.size());
    SDL_RWclose(rw);
    if (size < 0 || read != bytes.size()) return std::nullopt;
    return bytes;
}

AudioClip::AudioClip(std::string name, float length, std::unique_ptr<MixerSound> sound)
    : name_(std::move(name)), length_(length), sound_(std::move(sound)) {}

std::unique_ptr<AudioClip> AudioClip::Decode(std::span<const std::uint8_t> bytes, const std::filesystem::path& file,
                                             std::string name, Mixer& mixer) {
    if (const auto problem = WavHeaderProblem(bytes)) {
        Log::Warning("audio: {} is a damaged WAV ({}); not played", file.string(), *problem);
        return nullptr;
    }
    // The length comes from the file itself on every mixer, so a silent run times its sounds like a real one.
    const auto length = ProbeClipLength(bytes);
    if (!length) {
        Log::Warning("audio: {} is not a WAV or Ogg Vorbis sound", file.string());
        return nullptr;
    }
    auto sound = mixer.Decode(bytes);
    if (!sound) {
        Log::Warning("audio: cannot decode {} ({})", file.string(), SDL_GetError());
        return nullptr;
    }
    return std::make_unique<AudioClip>(std::move(name), static_cast<float>(*length), std::move(sound));
}

}  // namespace wk
