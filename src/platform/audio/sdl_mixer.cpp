#include "platform/audio/sdl_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/core/log.h"

namespace wk {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// About 23 ms at 44.1 kHz: short enough that a tap's sound feels immediate, long enough not to starve.
constexpr int kBufferFrames = 1024;

class SdlSound final : public MixerSound {
public:
    explicit SdlSound(Mix_Chunk* chunk) : chunk_(chunk) {}
    ~SdlSound() override { Mix_FreeChunk(chunk_); }
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;
    Mix_Chunk* chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
};

int MixVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<SdlMixer> SdlMixer::Open(int channelCount, std::string& whyNot) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Warning("audio: OGG decoding unavailable ({}); WAV clips still play", Mix_GetError());
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        whyNot = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(channelCount);
    return std::make_unique<SdlMixer>(channelCount, OpenedDevice{});
}

SdlMixer::~SdlMixer() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<MixerSound> SdlMixer::Decode(std::span<const std::uint8_t> bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) return nullptr;
    return std::make_unique<SdlSound>(chunk);
}

void SdlMixer::OnStart(int channel, const MixerSound& sound, bool loop, float volume) {
    // Volume first, so the first samples already play at the right level.
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, static_cast<const SdlSound&>(sound).chunk(), loop ? -1 : 0) < 0) {
        Log::Warning("audio: channel {} did not start ({})", channel, Mix_GetError());
        return;
    }
    // Starting a channel un-pauses it; a sound started while the application is away must wait too.
    if (paused()) Mix_Pause(channel);
}

void SdlMixer::OnVolume(int channel, float volume) { Mix_Volume(channel, MixVolume(volume)); }

void SdlMixer::OnRelease(int channel) { Mix_HaltChannel(channel); }

void SdlMixer::OnPaused(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace wk
