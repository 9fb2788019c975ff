#pragma once
// One sound a source plays: how far it has got, whether it loops, and the mixer channel that carries it.
// Every mixer, silent or not, follows the same voices, so positions, loops and endings never depend on a device.
#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"

namespace wk {

class AudioVoice {
public:
    // Starts the clip on the mixer (none: it is only timed) at `volume` (0..1), placed at `pan` (-1 left to 1 right).
    AudioVoice(const AudioClip& clip, bool loop, float volumeScale, Mixer* mixer, float volume, float pan = 0.f);
    ~AudioVoice();
    AudioVoice(AudioVoice&& other) noexcept;
    AudioVoice& operator=(AudioVoice&& other) noexcept;
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // Moves on by `seconds` of real time; a loop wraps, anything else returns false once the clip has ended.
    bool Advance(float seconds);
    // Plays at the source's volume (0 when muted) times this voice's own scale.
    void ApplyVolume(float sourceVolume);

    const AudioClip& clip() const { return *clip_; }
    // Seconds into the clip.
    float position() const { return position_; }

private:
    void ReleaseChannel();

    const AudioClip* clip_;
    Mixer* mixer_;
    float volumeScale_;
    float position_ = 0;
    int channel_ = -1;
    bool loop_;
};

}  // namespace wk
