#pragma once
// The engine's audio: owns the mixer (a sound device, or a silent one) and every loaded clip, and moves the
// playing sounds on each frame by real time, so pausing the game (time scale 0) never stops the music.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/core/engine.h"

namespace wk {

class AudioSource;

enum class AudioOutput {
    Device,  // the default sound device, or silence (one log line) when none opens
    Silent,  // no device at all: headless runs, tests, --no-audio
};

class AudioSystem final : public EngineSystem {
public:
    // Music, ambience and a crowd of overlapping effects (a shower of coins) at once.
    static constexpr int kChannels = 64;
    static constexpr std::string_view kSoundFolder = "Sounds";

    explicit AudioSystem(AudioOutput output);
    ~AudioSystem() override;

    // The audio system of the running engine; nullptr when there is none.
    static AudioSystem* Current();

    // Where the shipped content lies; clips are read from its "Sounds" folder.
    void SetAssetRoot(std::filesystem::path root) { root_ = std::move(root); }
    // The clip "<root>/Sounds/<name>.wav" (or ".ogg"), loaded once and kept; nullptr (one warning) when absent.
    const AudioClip* LoadClip(std::string_view name);
    // Every clip in the "Sounds" folder, in name order.
    std::vector<const AudioClip*> LoadAllClips();

    Mixer& mixer() { return *mixer_; }
    // True when sound reaches a device (false for Silent, or after falling back).
    bool reachesDevice() const { return mixer_->reachesDevice(); }

    void BeginFrame() override;
    // Sounds hold while the application is in the background and go on from there when it comes back.
    void OnApplicationPause(bool paused) override;

    // Source side: a source that plays is moved on each frame until it detaches.
    void Attach(AudioSource& source);
    void Detach(AudioSource& source);

private:
    std::unique_ptr<Mixer> mixer_;
    std::filesystem::path root_;
    // Declared after the mixer so the clips' samples go before the device closes. Names that failed map to nullptr.
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
    std::vector<AudioSource*> sources_;
    bool paused_ = false;
};

}  // namespace wk
