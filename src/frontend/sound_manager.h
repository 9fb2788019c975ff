#pragma once
// Plays all music, sound effects and the rain ambience by clip name, for the whole process: one object that
// survives scene loads, its own audio source for effects and ambience, and the scene camera's source for music.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "field/sound_seam.h"
#include "platform/core/component.h"

namespace wk {

class AudioClip;
class AudioSource;

class SoundManager final : public ComponentT<SoundManager>, public SoundPlayer {
public:
    static SoundManager* instance;
    // The scene object whose audio source plays that scene's music.
    static constexpr std::string_view kMusicObject = "Camera";
    // Music fades in when a track starts and out before a scene change, so scene changes never cut it.
    static constexpr float kMusicFadeSeconds = 0.6f;
    // Mixing levels under the sources' own volumes: the tracks are mastered near full scale, so music and a crowd
    // of effects together stay clear of clipping.
    static constexpr float kMusicLevel = 0.5f;
    static constexpr float kEffectsLevel = 0.5f;
    // One effect heard this many times at once is a crowd already: a further copy adds only loudness.
    static constexpr int kMaxSameEffect = 3;
    // The game-over and ending stingers are played with the music stopped. The screens after them (game over,
    // shop, result, credits) would be silent for as long as the player stays, so once a stinger has rung out
    // and a breath has passed, the calm track comes in unless another track has started meanwhile.
    static constexpr std::string_view kStingers[] = {"sfx_bgm_game_over_01", "sfx_bgm_stage_clear_01"};
    static constexpr std::string_view kCalmTrack = "sfx_bgm_breaktime";
    static constexpr float kStingerRestSeconds = 2.f;
    // An effect at the screen's edge is heard this far towards that side (1 would be one ear only).
    static constexpr float kPanSpread = 0.7f;

    // The one instance: the live one, else one found in the scene, else a new one that survives scene loads.
    static SoundManager& Instance();

    // Fills the clip table from the "Sounds" folder once; a later call only logs.
    void LoadSounds();
    // One-shot over the effects source, or (bLoop) the source's own looping clip; a missing name logs.
    void Play_Effect_Sound(std::string_view name, bool bLoop, float pan = 0.f);
    void PlayAmbient(std::string_view name) override;
    // Stops the effects source's own clip (ambience or loop); one-shots play on.
    void StopAmbient() override;
    // Starts a looping track on the current scene's music source, fading in to `volumeScale` (at the music level);
    // a calm track waiting behind a stinger is called off.
    void PlayBGM(std::string_view name, float volumeScale);
    // The music source in use, forgotten at a scene change; these do nothing without one.
    void StopBGM();
    void OnBGM();
    void OffBGM();
    // Fades the playing track out over `seconds` of real time (before a scene change).
    void FadeOutBGM(float seconds);
    void OnSFX();
    void OffSFX();
    // The player's loudness of music / effects, a share of full (0 to 1) heard on an audio taper (its square, so
    // each step sounds about as big as the last). 0 mutes: the track runs on silently, as with OffBGM.
    void SetMusicVolume(float share);
    void SetEffectsVolume(float share);
    // Music / effects take the options manager's levels, when one exists.
    void ApplyBGMOption();
    void ApplySFXOption();

    void PlayEffect(std::string_view clip) override { Play_Effect_Sound(clip, false); }
    void PlayEffectAt(std::string_view clip, Vector3 where) override { Play_Effect_Sound(clip, false, PanOf(where)); }
    // Where a world point is heard, from -kPanSpread (left edge of the screen) to kPanSpread (right edge).
    static float PanOf(Vector3 where);
    void PlayMusic(std::string_view clip) override { PlayBGM(clip, 1.f); }
    void StopMusic() override { StopBGM(); }

    // The source playing effects and ambience, and the one playing music (nullptr until a track starts).
    AudioSource* effectsSource() const { return effects_; }
    AudioSource* bgmsrc() const { return bgmsrc_; }
    size_t clipCount() const { return soundLocalRes.size(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    const AudioClip* Find(std::string_view name) const;
    AudioSource* MusicSourceOfScene() const;
    // Where the playing track's volume settles: its own scale at the music level and the player's loudness.
    float MusicTarget() const;

    std::map<std::string, const AudioClip*, std::less<>> soundLocalRes;
    // When the copies of each one-shot now playing end, in real time.
    std::map<const AudioClip*, std::vector<float>> endsOfCopies_;
    AudioSource* effects_ = nullptr;
    AudioSource* bgmsrc_ = nullptr;
    float bgmScale_ = 1.f;
    float bgmFadeRate_ = 0.f;
    float musicShare_ = 1.f;
    float effectsShare_ = 1.f;
    // Real seconds until the calm track follows a stinger; below zero when none waits.
    float calmIn_ = -1.f;
};

}  // namespace wk
