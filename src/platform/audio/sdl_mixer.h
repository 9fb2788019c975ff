#pragma once
// The mixer on a real sound device, through SDL2_mixer.
#include <memory>
#include <string>

#include "platform/audio/master_limiter.h"
#include "platform/audio/mixer.h"

namespace wk {

class SdlMixer final : public Mixer {
public:
    // Opens the default sound device with `channelCount` channels; nullptr, with the reason in `whyNot`, when none
    // opens.
    static std::unique_ptr<SdlMixer> Open(int channelCount, std::string& whyNot);

    // Proof that Open has opened the device: only Open can make one.
    class OpenedDevice {
        friend class SdlMixer;
        OpenedDevice() = default;
    };
    SdlMixer(int channelCount, OpenedDevice);
    ~SdlMixer() override;

    // Decodes a WAV or OGG file's bytes into the device's format, or for a long file (music) keeps them to decode
    // as it plays; nullptr (reason in SDL_GetError) when they do not decode. One long sound plays at a time.
    std::unique_ptr<MixerSound> Decode(std::span<const std::uint8_t> bytes) override;
    bool reachesDevice() const override { return true; }

protected:
    void OnStart(int channel, const MixerSound& sound, bool loop, float volume, float pan) override;
    void OnVolume(int channel, float volume) override;
    void OnRelease(int channel) override;
    void OnPaused(bool paused) override;

private:
    // The channel whose sound plays on the music stream; -1 when none.
    int musicChannel_ = -1;
    // Runs on the device's thread, on the finished mix.
    MasterLimiter limiter_;
};

}  // namespace wk
