#include "frontend/option_manager.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/saved_state_catalogue.h"
#include "field/sound_seam.h"
#include "frontend/sound_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/localization.h"
#include "platform/ui/ui_sprite.h"
#include "play/game_manager.h"

namespace wk {

OptionManager* OptionManager::instance = nullptr;

namespace {
// A volume button that has reached the end of its scale is drawn faded.
constexpr float kSpentButtonAlpha = 0.4f;

UiSprite* BackgroundOf(GameObject& panel, std::string_view button) {
    Transform* background = panel.transform().Find(std::string(button) + "/Background");
    return background ? background->gameObject().GetComponent<UiSprite>() : nullptr;
}
}  // namespace

void OptionManager::Awake() {
    instance = this;
    LoadOption();
}

void OptionManager::OnDestroy() {
    // Clears the pointer only if it is still this object's: when another manager's Awake has
    // already run, its registration must survive this one's destruction.
    if (instance == this) instance = nullptr;
}

void OptionManager::Start() {
    if (SoundManager::instance) SoundManager::instance->ApplySFXOption();
}

void OptionManager::LoadOption() {
    optionBGM = Saved::Get(Saved::kOptionBGM, optionBGM);
    optionSFX = Saved::Get(Saved::kOptionSFX, optionSFX);
    optionBGMVolume =
        std::clamp(Saved::Get(Saved::kOptionBGMVolume, optionBGM == 0 ? 0 : optionBGMVolume), 0, kVolumeSteps);
    optionSFXVolume =
        std::clamp(Saved::Get(Saved::kOptionSFXVolume, optionSFX == 0 ? 0 : optionSFXVolume), 0, kVolumeSteps);
    optionBGM = optionBGMVolume > 0 ? 1 : 0;
    optionSFX = optionSFXVolume > 0 ? 1 : 0;
    optionMove = Saved::Get(Saved::kOptionMove, optionMove);
    optionWeather = Saved::Get(Saved::kOptionWeather, optionWeather);
    optionButton = Saved::Get(Saved::kOptionButton, optionButton);
    optionVibrate = Saved::Get(Saved::kOptionVibrate, optionVibrate);
}

void OptionManager::SaveOption() {
    Saved::Set(Saved::kOptionBGM, optionBGM);
    Saved::Set(Saved::kOptionSFX, optionSFX);
    Saved::Set(Saved::kOptionMove, optionMove);
    Saved::Set(Saved::kOptionWeather, optionWeather);
    Saved::Set(Saved::kOptionButton, optionButton);
    Saved::Set(Saved::kOptionVibrate, optionVibrate);
    Saved::Set(Saved::kOptionBGMVolume, optionBGMVolume);
    Saved::Set(Saved::kOptionSFXVolume, optionSFXVolume);
}

void OptionManager::OpenOption() {
    if (objOptionPanel) objOptionPanel->SetActive(true);
    UpdateOption();
}

void OptionManager::CloseOption() {
    if (objOptionPanel) objOptionPanel->SetActive(false);
    SaveOption();
}

// Without a panel the answer is false, so callers need no null check of their own.
bool OptionManager::IsOpend() const { return objOptionPanel && objOptionPanel->activeSelf(); }

void OptionManager::UpdateOption() {
    if (!objOptionPanel) return;
    const std::array<int32_t, std::size(kPairs)> settings{optionWeather, optionButton, optionVibrate};
    for (size_t i = 0; i < settings.size(); ++i) {
        const bool firstLit = settings[i] == 1;
        for (const auto& [name, lit] : {std::pair{kPairs[i].first, firstLit}, std::pair{kPairs[i].second, !firstLit}})
            if (UiSprite* sprite = BackgroundOf(*objOptionPanel, name)) sprite->color = lit ? OnColor : OffColor;
    }
    ShowVolume(kMusicRow, optionBGMVolume);
    ShowVolume(kEffectsRow, optionSFXVolume);
}

void OptionManager::ShowVolume(const VolumeRow& row, int32_t steps) {
    for (const auto& [name, spent] : {std::pair{row.quieter, steps == 0}, std::pair{row.louder, steps == kVolumeSteps}})
        if (UiSprite* sprite = BackgroundOf(*objOptionPanel, name))
            sprite->color = {OnColor.r, OnColor.g, OnColor.b, spent ? kSpentButtonAlpha : 1.f};
    Transform* level = objOptionPanel->transform().Find(row.level);
    auto* label = level ? level->gameObject().GetComponent<Label>() : nullptr;
    if (!label) return;
    if (steps == 0) {
        label->text = Localization::Get("OptionVolumeOff");
        return;
    }
    std::string text = Localization::Get("OptionVolumeLevel");
    if (const size_t mark = text.find("{0}"); mark != std::string::npos)
        text.replace(mark, 3, std::to_string(steps * (100 / kVolumeSteps)));
    label->text = std::move(text);
}

void OptionManager::Changed() {
    SaveOption();
    UpdateOption();
    Sound::PlayEffect(kPressSound);
}

void OptionManager::SetMusicSteps(int32_t steps) {
    optionBGMVolume = std::clamp(steps, 0, kVolumeSteps);
    optionBGM = optionBGMVolume > 0 ? 1 : 0;
    if (SoundManager::instance) SoundManager::instance->SetMusicVolume(MusicVolume());
    Changed();
}

void OptionManager::SetEffectsSteps(int32_t steps) {
    optionSFXVolume = std::clamp(steps, 0, kVolumeSteps);
    optionSFX = optionSFXVolume > 0 ? 1 : 0;
    // Before the press sound, so muting is heard as silence at once.
    if (SoundManager::instance) SoundManager::instance->SetEffectsVolume(EffectsVolume());
    Changed();
}

void OptionManager::OnBGM() { SetMusicSteps(optionBGMVolume > 0 ? optionBGMVolume : kVolumeSteps); }
void OptionManager::OffBGM() { SetMusicSteps(0); }
void OptionManager::QuieterBGM() { SetMusicSteps(optionBGMVolume - 1); }
void OptionManager::LouderBGM() { SetMusicSteps(optionBGMVolume + 1); }
void OptionManager::OnSFX() { SetEffectsSteps(optionSFXVolume > 0 ? optionSFXVolume : kVolumeSteps); }
void OptionManager::OffSFX() { SetEffectsSteps(0); }
void OptionManager::QuieterSFX() { SetEffectsSteps(optionSFXVolume - 1); }
void OptionManager::LouderSFX() { SetEffectsSteps(optionSFXVolume + 1); }

void OptionManager::OnWeather() {
    optionWeather = 1;
    // The game manager has its own copy of the setting, updated before its handler runs. With no
    // game manager only the field here changes.
    if (GameManager* game = GameManager::instance) {
        game->optionWeather = 1;
        game->OnWeather();
    }
    Changed();
}

void OptionManager::OffWeather() {
    optionWeather = 0;
    if (GameManager* game = GameManager::instance) {
        game->optionWeather = 0;
        game->OffWeather();
    }
    Changed();
}

void OptionManager::TypeOne() {
    optionButton = 1;
    if (GameManager* game = GameManager::instance) {
        game->optionButton = 1;
        game->TypeOne();
    }
    Changed();
}

void OptionManager::TypeTwo() {
    optionButton = 0;
    if (GameManager* game = GameManager::instance) {
        game->optionButton = 0;
        game->TypeTwo();
    }
    Changed();
}

void OptionManager::OnVibrate() {
    optionVibrate = 1;
    if (GameManager* game = GameManager::instance) game->optionVibrate = 1;
    Changed();
}

void OptionManager::OffVibrate() {
    optionVibrate = 0;
    if (GameManager* game = GameManager::instance) game->optionVibrate = 0;
    Changed();
}

// Only the field changes: no other manager is told, and other code can read it through
// GetMoveType.
void OptionManager::MovePress() {
    optionMove = 1;
    Changed();
}

void OptionManager::MoveToggle() {
    optionMove = 0;
    Changed();
}

}  // namespace wk
