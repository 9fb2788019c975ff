#pragma once
// The player's six settings: shown on the options panel, applied at once, stored when the panel closes.
// Each scene that offers the panel (menu and play) has one.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "play/options_window.h"

namespace wk {

class GameObject;

class OptionManager final : public ComponentT<OptionManager>, public OptionsWindow {
public:
    static OptionManager* instance;
    // The five button pairs that show a setting: the first of a pair is lit while its setting is 1.
    struct ButtonPair {
        const char* first;
        const char* second;
    };
    static constexpr ButtonPair kPairs[] = {{"BGMOnButton", "BGMOffButton"},
                                            {"SFXOnButton", "SFXOffButton"},
                                            {"WeatherOnButton", "WeatherOffButton"},
                                            {"LPRSButton", "LSRPButton"},
                                            {"VibrateOnButton", "VibrateOffButton"}};
    static constexpr const char* kPressSound = "sfx_se_ui_shop_tab_touch_01";

    int32_t optionBGM = 1;
    int32_t optionSFX = 1;
    int32_t optionMove = 0;
    int32_t optionWeather = 1;
    int32_t optionButton = 1;
    int32_t optionVibrate = 0;
    GameObject* objOptionPanel = nullptr;
    Color OnColor{1.f, 0.68235296f, 0.f, 1.f};
    Color OffColor{0.38431373f, 0.37254903f, 0.37254903f, 1.f};

    // Each field takes its stored value, keeping its current value when nothing is stored.
    void LoadOption();
    // Stores all six fields.
    void SaveOption();
    // Shows the panel with the buttons coloured as the settings stand.
    void OpenOption() override;
    // Hides the panel and stores the settings: the one moment they reach the store.
    void CloseOption() override;
    bool IsOpend() const override;
    // Lights the chosen button of each pair.
    void UpdateOption();

    // Button handlers: each changes its setting in memory, applies it at once and plays the press sound.
    void OnBGM();
    void OffBGM();
    void OnSFX();
    void OffSFX();
    void OnWeather();
    void OffWeather();
    void TypeOne();
    void TypeTwo();
    void OnVibrate();
    void OffVibrate();
    void MovePress();
    void MoveToggle();

    int32_t GetBGMOption() const { return optionBGM; }
    int32_t GetSFXOption() const { return optionSFX; }
    int32_t GetMoveType() const { return optionMove; }
    int32_t GetWeatherOption() const { return optionWeather; }
    int32_t GetButtonOption() const { return optionButton; }
    int32_t GetVibrateOption() const { return optionVibrate; }

    void Awake() override;
    // Reads the settings, then mutes the effects when they are off (the sound manager follows the settings).
    void Start() override;
    void OnDestroy() override;

private:
    void Changed();
};

}  // namespace wk
