#include "platform/audio/sdl_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/log.h"

namespace wk {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// About 23 ms at 44.1 kHz: short enough that a tap's sound feels immediate, long enough not to starve.
constexpr int kBufferFrames = 1024;

// A short sound, decoded whole into the device's format.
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

// A long sound (music) kept as its file's bytes and decoded as it plays, on SDL_mixer's one music stream.
class StreamedSound final : public MixerSound {
public:
    explicit StreamedSound(std::span<const std::uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
        music_ = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    }
    ~StreamedSound() override {
        if (music_) Mix_FreeMusic(music_);  // stops it first when it is playing
    }
    StreamedSound(const StreamedSound&) = delete;
    StreamedSound& operator=(const StreamedSound&) = delete;
    Mix_Music* music() const { return music_; }

private:
    std::vector<std::uint8_t> bytes_;  // the stream reads from these while it plays
    Mix_Music* music_ = nullptr;
};

// Files larger than this are streamed: decoded whole, a track of music takes about four times its file.
constexpr size_t kStreamedFileBytes = 2 * 1024 * 1024;

int MixVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// Every effect channel is turned down this far before the channels are summed: the sum is cut at full scale
// before the limiter sees it, so the limiter only has to catch the rare crowd that still gets there.
constexpr int kEffectsHeadroom = MIX_MAX_VOLUME * 3 / 4;

// A balance law: the centre is both sides at full, and a sound moves by turning the far side down.
void Place(int channel, float pan) {
    const auto side = [](float share) { return static_cast<Uint8>(std::lround(std::clamp(share, 0.f, 1.f) * 255)); };
    Mix_SetPanning(channel, side(1.f - pan), side(1.f + pan));
}

void LimitMix(void* limiter, Uint8* stream, int bytes) {
    static_cast<MasterLimiter*>(limiter)->Process(
        {reinterpret_cast<std::int16_t*>(stream), static_cast<size_t>(bytes) / sizeof(std::int16_t)});
}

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
    Mix_MasterVolume(kEffectsHeadroom);
    return std::make_unique<SdlMixer>(channelCount, OpenedDevice{});
}

SdlMixer::SdlMixer(int channelCount, OpenedDevice) : Mixer(channelCount), limiter_(kFrequency, kOutputChannels) {
    Mix_SetPostMix(LimitMix, &limiter_);
}

SdlMixer::~SdlMixer() {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<MixerSound> SdlMixer::Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kStreamedFileBytes) {
        auto streamed = std::make_unique<StreamedSound>(bytes);
        if (!streamed->music()) return nullptr;
        return streamed;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) return nullptr;
    return std::make_unique<SdlSound>(chunk);
}

void SdlMixer::OnStart(int channel, const MixerSound& sound, bool loop, float volume, float pan) {
    if (const auto* streamed = dynamic_cast<const StreamedSound*>(&sound)) {
        // One music stream: a second long sound takes it over and the first falls silent.
        musicChannel_ = channel;
        Mix_VolumeMusic(MixVolume(volume));
        if (Mix_PlayMusic(streamed->music(), loop ? -1 : 1) < 0) {
            Log::Warning("audio: music on channel {} did not start ({})", channel, Mix_GetError());
            return;
        }
        if (paused()) Mix_PauseMusic();
        return;
    }
    // Volume and place first, so the first samples already play at the right level and side.
    Mix_Volume(channel, MixVolume(volume));
    Place(channel, pan);
    if (Mix_PlayChannel(channel, static_cast<const SdlSound&>(sound).chunk(), loop ? -1 : 0) < 0) {
        Log::Warning("audio: channel {} did not start ({})", channel, Mix_GetError());
        return;
    }
    // Starting a channel un-pauses it; a sound started while the application is away must wait too.
    if (paused()) Mix_Pause(channel);
}

void SdlMixer::OnVolume(int channel, float volume) {
    if (channel == musicChannel_)
        Mix_VolumeMusic(MixVolume(volume));
    else
        Mix_Volume(channel, MixVolume(volume));
}

void SdlMixer::OnRelease(int channel) {
    if (channel != musicChannel_) {
        Mix_HaltChannel(channel);
        return;
    }
    Mix_HaltMusic();
    musicChannel_ = -1;
}

void SdlMixer::OnPaused(bool paused) {
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

}  // namespace wk
