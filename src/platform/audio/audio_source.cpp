#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace wk {

// The system link is not copied, so the copy registers itself at its own first sound.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentT<AudioSource>(other),
      clip_(other.clip_),
      volume_(other.volume_),
      loop_(other.loop_),
      mute_(other.mute_) {}

AudioSource::~AudioSource() { DetachSystem(); }

void AudioSource::SetClip(const AudioClip* clip) {
    // Setting the same clip again leaves it playing.
    if (clip == clip_) return;
    clip_ = clip;
    own_.reset();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("audio: {} cannot play while inactive", gameObject().name);
        return;
    }
    // Free the old channel before asking for a new one.
    own_.reset();
    if (!clip_) return;
    Mixer* mixer = AttachedMixer();
    own_.emplace(*clip_, loop_, 1.f, mixer, heardVolume());
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale, float pan) {
    if (!clip || !isActiveAndEnabled()) return;
    Mixer* mixer = AttachedMixer();
    oneShots_.emplace_back(*clip, false, std::max(volumeScale, 0.f), mixer, heardVolume(), pan);
}

void AudioSource::Stop() { own_.reset(); }

void AudioSource::OnDisable() { DetachSystem(); }

void AudioSource::Advance(float seconds) {
    if (own_ && !own_->Advance(seconds)) own_.reset();
    // Voices that go on are moved down over the ended ones, so this relies on AudioVoice handing
    // its channel over when moved.
    std::erase_if(oneShots_, [&](AudioVoice& v) { return !v.Advance(seconds); });
}

void AudioSource::DetachSystem() {
    // The voices go first because they release channels on the system's mixer, which must still
    // exist.
    own_.reset();
    oneShots_.clear();
    if (system_) system_->Detach(*this);
    system_ = nullptr;
}

Mixer* AudioSource::AttachedMixer() {
    if (!system_) {
        system_ = AudioSystem::Current();
        if (system_) system_->Attach(*this);
    }
    // Without an audio system this is null; a voice is still made, but it holds no channel.
    return system_ ? &system_->mixer() : nullptr;
}

void AudioSource::ApplyVolume() {
    const float heard = heardVolume();
    if (own_) own_->ApplyVolume(heard);
    for (AudioVoice& v : oneShots_) v.ApplyVolume(heard);
}

}  // namespace wk
