#pragma once
// A component that plays sounds: its own clip (music, ambience, looping effects) and one-shots over it.
// Muting silences without stopping, so a track unmuted later is heard from where it has got to.
#include <optional>
#include <vector>

#include "platform/audio/audio_voice.h"
#include "platform/core/component.h"

namespace wk {

class AudioClip;
class AudioSystem;

class AudioSource final : public ComponentT<AudioSource> {
public:
    AudioSource() = default;
    // A copy takes the clip and settings; it plays nothing until told to.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const AudioClip* clip() const { return clip_; }
    // Makes `clip` the source's own clip; a different clip stops the one playing (one-shots go on).
    void SetClip(const AudioClip* clip);
    float volume() const { return volume_; }
    // Sets the volume (clamped to 0..1); everything playing hears it at once.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    // Whether the own clip loops; taken when Play starts it.
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    // Silences (or un-silences) the own clip and the one-shots; they keep running either way.
    void SetMute(bool mute);

    // Starts the own clip from its beginning, replacing what played as the own clip; refused (logged) while inactive.
    void Play();
    // Plays `clip` once over the own clip at volume × volumeScale, following the source's volume and mute, placed at
    // `pan` (-1 left to 1 right).
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.f, float pan = 0.f);
    // Stops the own clip; one-shots play on to their end.
    void Stop();
    // True while the own clip plays (muted or not).
    bool isPlaying() const { return own_.has_value(); }
    // Seconds into the own clip; 0 when it is not playing.
    float time() const { return own_ ? own_->position() : 0.f; }
    int playingOneShots() const { return static_cast<int>(oneShots_.size()); }

    // An inactive or disabled source stops everything it plays.
    void OnDisable() override;

    // Audio system side: moves every sound on by `seconds` of real time and drops those that ended.
    void Advance(float seconds);
    // Audio system side: the system is going away; stop everything and forget it.
    void DetachSystem();

private:
    Mixer* AttachedMixer();
    float heardVolume() const { return mute_ ? 0.f : volume_; }
    void ApplyVolume();

    const AudioClip* clip_ = nullptr;
    float volume_ = 1.f;
    bool loop_ = false;
    bool mute_ = false;

    AudioSystem* system_ = nullptr;
    std::optional<AudioVoice> own_;
    std::vector<AudioVoice> oneShots_;
};

}  // namespace wk
