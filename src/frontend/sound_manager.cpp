#include "frontend/sound_manager.h"

#include <algorithm>

#include "frontend/option_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"

namespace wk {

SoundManager* SoundManager::instance = nullptr;

SoundManager& SoundManager::Instance() {
    if (instance) return *instance;
    if (GameObject* found = CurrentScene().Find("SoundManager"))
        if (auto* manager = found->GetComponent<SoundManager>()) return *manager;
    GameObject& object = CurrentScene().CreateObject("SoundManager");
    object.DontDestroyOnLoad();
    // Added before the manager, so that its Awake finds this source instead of adding one.
    object.AddComponent<AudioSource>();
    return object.AddComponent<SoundManager>();
}

void SoundManager::Awake() {
    instance = this;
    effects_ = gameObject().GetComponent<AudioSource>();
    if (!effects_) effects_ = &gameObject().AddComponent<AudioSource>();
    effects_->SetVolume(kEffectsLevel);
    Sound::SetPlayer(this);
    // The music source belongs to a scene's camera: once that goes, nothing may touch it.
    gameObject().scene().onComponentDestroyed.push_back([](Component& gone) {
        // Goes through the static instance, not a captured `this`, so a callback that outlives the
        // manager never reaches a dead object.
        if (instance && instance->bgmsrc_ == &gone) instance->bgmsrc_ = nullptr;
    });
}

void SoundManager::Start() { ApplySFXOption(); }

void SoundManager::OnDestroy() {
    // A manager that is no longer the instance must not clear the pointer or the sound player of
    // the one that replaced it.
    if (instance != this) return;
    instance = nullptr;
    if (Sound::Player() == this) Sound::SetPlayer(nullptr);
}

void SoundManager::LoadSounds() {
    // A load that found nothing leaves the table empty, so a later call tries again.
    if (!soundLocalRes.empty()) {
        Log::Info("Sound source is already loaded");
        return;
    }
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) return;
    for (const AudioClip* clip : audio->LoadAllClips()) soundLocalRes.emplace(clip->name(), clip);
    Log::Info("sound: {} clips loaded", soundLocalRes.size());
}

const AudioClip* SoundManager::Find(std::string_view name) const {
    auto it = soundLocalRes.find(name);
    return it == soundLocalRes.end() ? nullptr : it->second;
}

float SoundManager::PanOf(Vector3 where) {
    const Camera* camera = Camera::main();
    if (!camera) return 0.f;
    const float x = camera->WorldToScreenPoint(where).x / Camera::kCanvasWidth;
    return std::clamp(x * 2.f - 1.f, -1.f, 1.f) * kPanSpread;
}

void SoundManager::Play_Effect_Sound(std::string_view name, bool bLoop, float pan) {
    if (soundLocalRes.empty()) return;
    const AudioClip* clip = Find(name);
    if (!clip) {
        Log::Warning("Sound source is NULL!!! ({})", name);
        return;
    }
    if (!bLoop) {
        const bool musicPlays = bgmsrc_ && bgmsrc_->isPlaying();
        if (!musicPlays && std::find(std::begin(kStingers), std::end(kStingers), name) != std::end(kStingers))
            calmIn_ = clip->length() + kStingerRestSeconds;
        std::vector<float>& ends = endsOfCopies_[clip];
        const float now = Time::realtimeSinceStartup();
        std::erase_if(ends, [now](float end) { return end <= now; });
        if (static_cast<int>(ends.size()) >= kMaxSameEffect) return;
        ends.push_back(now + clip->length());
        return effects_->PlayOneShot(clip, 1.f, pan);
    }
    effects_->SetClip(clip);
    effects_->SetLoop(true);
    effects_->Play();
}

void SoundManager::PlayAmbient(std::string_view name) { Play_Effect_Sound(name, true); }

void SoundManager::StopAmbient() { effects_->Stop(); }

AudioSource* SoundManager::MusicSourceOfScene() const {
    GameObject* holder = gameObject().scene().Find(kMusicObject);
    if (!holder)
        if (Camera* camera = Camera::main()) holder = &camera->gameObject();
    if (!holder) return nullptr;
    auto* source = holder->GetComponent<AudioSource>();
    return source ? source : &holder->AddComponent<AudioSource>();
}

namespace {
float Taper(float share) {
    const float s = std::clamp(share, 0.f, 1.f);
    return s * s;
}
}  // namespace

float SoundManager::MusicTarget() const { return bgmScale_ * kMusicLevel * Taper(musicShare_); }

void SoundManager::PlayBGM(std::string_view name, float volumeScale) {
    const AudioClip* clip = Find(name);
    if (!clip) return;
    calmIn_ = -1.f;
    bgmsrc_ = MusicSourceOfScene();
    if (!bgmsrc_) return;
    bgmsrc_->SetClip(clip);
    bgmScale_ = std::clamp(volumeScale, 0.f, 1.f);
    bgmFadeRate_ = std::max(MusicTarget(), 0.01f) / kMusicFadeSeconds;
    bgmsrc_->SetVolume(0);
    bgmsrc_->SetLoop(true);
    bgmsrc_->Play();
    ApplyBGMOption();
}

void SoundManager::Update() {
    if (calmIn_ >= 0) {
        calmIn_ -= Time::unscaledDeltaTime();
        if (calmIn_ < 0) PlayBGM(kCalmTrack, 1.f);
    }
    if (!bgmsrc_ || bgmFadeRate_ == 0) return;
    // Real time: the fade goes on while the game is paused.
    const float step = bgmFadeRate_ * Time::unscaledDeltaTime();
    const float target = MusicTarget();
    const float volume =
        bgmFadeRate_ > 0 ? std::min(bgmsrc_->volume() + step, target) : std::max(bgmsrc_->volume() + step, 0.f);
    bgmsrc_->SetVolume(volume);
    if (volume == (bgmFadeRate_ > 0 ? target : 0.f)) bgmFadeRate_ = 0;
}

void SoundManager::FadeOutBGM(float seconds) {
    if (!bgmsrc_) return;
    if (seconds <= 0) return bgmsrc_->SetVolume(0);
    // The 0.01 floor keeps the rate below zero even at volume 0, since Update takes a rate of 0 as
    // no fade. From 0.5 over 2 seconds it is -0.25 a second. The track ends silent but keeps
    // running until StopBGM.
    bgmFadeRate_ = -std::max(bgmsrc_->volume(), 0.01f) / seconds;
}

void SoundManager::StopBGM() {
    if (bgmsrc_) bgmsrc_->Stop();
}

void SoundManager::OnBGM() {
    if (bgmsrc_) bgmsrc_->SetMute(false);
}

void SoundManager::OffBGM() {
    if (bgmsrc_) bgmsrc_->SetMute(true);
}

void SoundManager::OnSFX() { effects_->SetMute(false); }

void SoundManager::OffSFX() { effects_->SetMute(true); }

void SoundManager::SetMusicVolume(float share) {
    musicShare_ = std::clamp(share, 0.f, 1.f);
    if (!bgmsrc_) return;
    bgmsrc_->SetMute(musicShare_ == 0);
    // A fade in heads for the new level by itself; a fade out goes on to silence.
    if (bgmFadeRate_ == 0) bgmsrc_->SetVolume(MusicTarget());
}

void SoundManager::SetEffectsVolume(float share) {
    effectsShare_ = std::clamp(share, 0.f, 1.f);
    effects_->SetVolume(kEffectsLevel * Taper(effectsShare_));
    effects_->SetMute(effectsShare_ == 0);
}

void SoundManager::ApplyBGMOption() {
    if (OptionManager::instance) SetMusicVolume(OptionManager::instance->MusicVolume());
}

void SoundManager::ApplySFXOption() {
    if (OptionManager::instance) SetEffectsVolume(OptionManager::instance->EffectsVolume());
}

}  // namespace wk
