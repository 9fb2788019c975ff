/*
 * Holds the option values in memory and carries them between the saved store, the panel's buttons
 * and the running game. Start loads them, the button handlers change them, and CloseOption writes
 * them back. A handler sets its field first, passes the change to the sound or game manager if one
 * exists, and ends in Changed, which recolours the panel and plays the press sound.
 */
#include "frontend/option_manager.h"

#include <array>

#include "data/saved_state_catalogue.h"
#include "field/sound_seam.h"
#include "frontend/sound_manager.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_sprite.h"
#include "play/game_manager.h"

namespace wk {

OptionManager* OptionManager::instance = nullptr;

void OptionManager::Awake() { instance = this; }

void OptionManager::OnDestroy() {
    // Clears the pointer only if it is still this object's: when another manager's Awake has
    // already run, its registration must survive this one's destruction.
    if (instance == this) instance = nullptr;
}

void OptionManager::Start() {
    // Loading comes first so that the sound manager is told to apply the effects option after the
    // stored value is in place.
    LoadOption();
    if (SoundManager::instance) SoundManager::instance->ApplySFXOption();
}

void OptionManager::LoadOption() {
    optionBGM = Saved::Get(Saved::kOptionBGM, optionBGM);
    optionSFX = Saved::Get(Saved::kOptionSFX, optionSFX);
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
    // The order must match kPairs, because the index picks the pair. optionMove is absent as it
    // has no pair there.
    const std::array<int32_t, 5> settings{optionBGM, optionSFX, optionWeather, optionButton, optionVibrate};
    for (size_t i = 0; i < settings.size(); ++i) {
        // Any value other than 1 counts as the second choice. With optionBGM = 0, BGMOnButton gets
        // OffColor and BGMOffButton gets OnColor.
        const bool firstLit = settings[i] == 1;
        for (const auto& [name, lit] : {std::pair{kPairs[i].first, firstLit}, std::pair{kPairs[i].second, !firstLit}}) {
            Transform* background = objOptionPanel->transform().Find(std::string(name) + "/Background");
            if (!background) continue;
            if (auto* sprite = background->gameObject().GetComponent<UiSprite>())
                sprite->color = lit ? OnColor : OffColor;
        }
    }
}

void OptionManager::Changed() {
    UpdateOption();
    Sound::PlayEffect(kPressSound);
}

void OptionManager::OnBGM() {
    optionBGM = 1;
    if (SoundManager::instance) SoundManager::instance->OnBGM();
    Changed();
}

void OptionManager::OffBGM() {
    optionBGM = 0;
    if (SoundManager::instance) SoundManager::instance->OffBGM();
    Changed();
}

// The sound manager is switched before Changed requests the press sound, so the request is made
// under the new setting. OffSFX keeps the same order.
void OptionManager::OnSFX() {
    optionSFX = 1;
    if (SoundManager::instance) SoundManager::instance->OnSFX();
    Changed();
}

void OptionManager::OffSFX() {
    optionSFX = 0;
    if (SoundManager::instance) SoundManager::instance->OffSFX();
    Changed();
}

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
