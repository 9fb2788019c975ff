#include "platform/audio/mixer.h"

#include <algorithm>

namespace wk {

Mixer::Mixer(int channelCount) : channels_(static_cast<size_t>(std::max(channelCount, 0))) {}

int Mixer::Start(const MixerSound& sound, bool loop, float volume, float pan) {
    // Channels are handed out here rather than by the device, so a channel whose sound just ran out on the
    // device side can never be given to a new sound while its voice still owns it.
    const auto free = std::find_if(channels_.begin(), channels_.end(), [](const Channel& c) { return !c.busy; });
    if (free == channels_.end()) return -1;
    const int channel = static_cast<int>(free - channels_.begin());
    free->busy = true;
    free->volume = std::clamp(volume, 0.f, 1.f);
    free->pan = std::clamp(pan, -1.f, 1.f);
    OnStart(channel, sound, loop, free->volume, free->pan);
    return channel;
}

void Mixer::SetVolume(int channel, float volume) {
    if (!busy(channel)) return;
    const float clamped = std::clamp(volume, 0.f, 1.f);
    if (channels_[channel].volume == clamped) return;
    channels_[channel].volume = clamped;
    OnVolume(channel, clamped);
}

void Mixer::Release(int channel) {
    if (!busy(channel)) return;
    channels_[channel] = {};
    OnRelease(channel);
}

void Mixer::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    OnPaused(paused);
}

bool Mixer::busy(int channel) const { return Valid(channel) && channels_[channel].busy; }
float Mixer::volume(int channel) const { return busy(channel) ? channels_[channel].volume : 0.f; }
float Mixer::pan(int channel) const { return busy(channel) ? channels_[channel].pan : 0.f; }

int Mixer::AudibleChannels() const {
    return static_cast<int>(
        std::count_if(channels_.begin(), channels_.end(), [](const Channel& c) { return c.busy && c.volume > 0; }));
}

int Mixer::BusyChannels() const {
    return static_cast<int>(std::count_if(channels_.begin(), channels_.end(), [](const Channel& c) { return c.busy; }));
}

}  // namespace wk
