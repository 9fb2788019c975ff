#pragma once
// The output end of the audio: a fixed set of channels, each playing one prepared sound at a volume.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace wk {

// Sample data a mixer prepared for playback (a silent mixer keeps none).
class MixerSound {
public:
    virtual ~MixerSound() = default;
};

class Mixer {
public:
    explicit Mixer(int channelCount);
    virtual ~Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Prepares the bytes of a sound file for playback; nullptr when this output cannot decode them.
    virtual std::unique_ptr<MixerSound> Decode(std::span<const std::uint8_t> bytes) = 0;
    // True when what plays reaches a sound device.
    virtual bool reachesDevice() const = 0;

    // Starts a sound on a free channel, looping or once, at a volume in 0..1 and a place from -1 (left) to 1 (right);
    // the channel, or -1 when all are busy.
    int Start(const MixerSound& sound, bool loop, float volume, float pan = 0.f);
    // Changes a busy channel's volume (0..1) without disturbing where it has got to.
    void SetVolume(int channel, float volume);
    // Silences a channel and frees it; a channel stays busy until released, even after its sound ran out.
    void Release(int channel);
    // Holds or resumes every channel (the application went to the background or came back).
    void SetPaused(bool paused);

    int channelCount() const { return static_cast<int>(channels_.size()); }
    bool busy(int channel) const;
    float volume(int channel) const;
    float pan(int channel) const;
    // Busy channels at a volume above zero: what a listener hears.
    int AudibleChannels() const;
    int BusyChannels() const;

protected:
    bool paused() const { return paused_; }
    virtual void OnStart(int channel, const MixerSound& sound, bool loop, float volume, float pan) = 0;
    virtual void OnVolume(int channel, float volume) = 0;
    virtual void OnRelease(int channel) = 0;
    virtual void OnPaused(bool paused) = 0;

private:
    struct Channel {
        bool busy = false;
        float volume = 0;
        float pan = 0;
    };
    bool Valid(int channel) const { return channel >= 0 && channel < channelCount(); }
    std::vector<Channel> channels_;
    bool paused_ = false;
};

}  // namespace wk
