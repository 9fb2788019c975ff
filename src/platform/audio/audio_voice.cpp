#include "platform/audio/audio_voice.h"

#include <cmath>
#include <utility>

namespace wk {

AudioVoice::AudioVoice(const AudioClip& clip, bool loop, float volumeScale, Mixer* mixer, float volume, float pan)
    : clip_(&clip), mixer_(mixer), volumeScale_(volumeScale), loop_(loop) {
    if (mixer_) channel_ = mixer_->Start(clip.sound(), loop, volume * volumeScale_, pan);
}

AudioVoice::~AudioVoice() { ReleaseChannel(); }

AudioVoice::AudioVoice(AudioVoice&& other) noexcept
    : clip_(other.clip_),
      mixer_(other.mixer_),
      volumeScale_(other.volumeScale_),
      position_(other.position_),
      channel_(std::exchange(other.channel_, -1)),
      loop_(other.loop_) {}

AudioVoice& AudioVoice::operator=(AudioVoice&& other) noexcept {
    if (this == &other) return *this;
    // The channel held so far must go back before it is overwritten, or nothing would release it.
    ReleaseChannel();
    clip_ = other.clip_;
    mixer_ = other.mixer_;
    volumeScale_ = other.volumeScale_;
    position_ = other.position_;
    channel_ = std::exchange(other.channel_, -1);
    loop_ = other.loop_;
    return *this;
}

bool AudioVoice::Advance(float seconds) {
    const float length = clip_->length();
    position_ += seconds;
    if (position_ < length) return true;
    // A clip without length ends even when looping, as fmod by 0 would make the position NaN.
    if (!loop_ || length <= 0) {
        ReleaseChannel();
        return false;
    }
    // Keeps the overshoot: a 2 s loop at 1.9 moved on by 0.3 lands at 0.2.
    position_ = std::fmod(position_, length);
    return true;
}

void AudioVoice::ApplyVolume(float sourceVolume) {
    if (mixer_) mixer_->SetVolume(channel_, sourceVolume * volumeScale_);
}

void AudioVoice::ReleaseChannel() {
    if (mixer_ && channel_ >= 0) mixer_->Release(channel_);
    channel_ = -1;
}

}  // namespace wk
