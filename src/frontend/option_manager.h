#pragma once
// The player's settings: shown on the options panel, applied at once and stored the moment they change, so
// leaving the game with the panel open keeps them. Each scene that offers the panel (menu and play) has one.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "play/options_window.h"

namespace wk {

class GameObject;

class OptionManager final : public ComponentT<OptionManager>, public OptionsWindow {
public:
    static OptionManager* instance;
    // The three button pairs that show a setting: the first of a pair is lit while its setting is 1.
    struct ButtonPair {
        const char* first;
        const char* second;
    };
    static constexpr ButtonPair kPairs[] = {
        {"WeatherOnButton", "WeatherOffButton"}, {"LPRSButton", "LSRPButton"}, {"VibrateOnButton", "VibrateOffButton"}};
    // Volume steps in tenths: 0 is off, 10 full.
    static constexpr int32_t kVolumeSteps = 10;
    // The two volume rows: a quieter and a louder button around the label that shows the level.
    struct VolumeRow {
        const char* quieter;
        const char* louder;
        const char* level;
    };
    static constexpr VolumeRow kMusicRow{"BGMDownButton", "BGMUpButton", "BGMLevel"};
    static constexpr VolumeRow kEffectsRow{"SFXDownButton", "SFXUpButton", "SFXLevel"};
    static constexpr const char* kPressSound = "sfx_se_ui_shop_tab_touch_01";

    int32_t optionBGM = 1;
    int32_t optionSFX = 1;
    int32_t optionMove = 0;
    int32_t optionWeather = 1;
    int32_t optionButton = 1;
    int32_t optionVibrate = 0;
    // Loudness in tenths; optionBGM and optionSFX follow them (1 while above 0).
    int32_t optionBGMVolume = kVolumeSteps;
    int32_t optionSFXVolume = kVolumeSteps;
    GameObject* objOptionPanel = nullptr;
    Color OnColor{1.f, 0.68235296f, 0.f, 1.f};
    Color OffColor{0.38431373f, 0.37254903f, 0.37254903f, 1.f};

    // Each field takes its stored value, keeping its current value when nothing is stored. A save from before
    // the volume levels keeps its choice: music or effects off there is level 0, on is full.
    void LoadOption();
    // Stores every field.
    void SaveOption();
    // Shows the panel with the buttons coloured as the settings stand.
    void OpenOption() override;
    // Hides the panel (and stores the settings once more).
    void CloseOption() override;
    bool IsOpend() const override;
    // Lights the chosen button of each pair, shows the volume levels and dims a volume button at the end of its scale.
    void UpdateOption();

    // Button handlers: each changes its setting, applies it at once, stores it and plays the press sound.
    // Music and effects on/off: on restores full loudness when the level was 0; off sets it to 0.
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
    // One step of 10 % down or up; off is the bottom step.
    void QuieterBGM();
    void LouderBGM();
    void QuieterSFX();
    void LouderSFX();

    int32_t GetBGMOption() const { return optionBGM; }
    int32_t GetSFXOption() const { return optionSFX; }
    int32_t GetMoveType() const { return optionMove; }
    int32_t GetWeatherOption() const { return optionWeather; }
    int32_t GetButtonOption() const { return optionButton; }
    int32_t GetVibrateOption() const { return optionVibrate; }
    // Share of full loudness, 0 to 1.
    float MusicVolume() const { return static_cast<float>(optionBGMVolume) / kVolumeSteps; }
    float EffectsVolume() const { return static_cast<float>(optionSFXVolume) / kVolumeSteps; }

    // Reads the settings before any start, so a track the scene starts first already follows them.
    void Awake() override;
    // Sets the effects to their level (the sound manager follows the settings).
    void Start() override;
    void OnDestroy() override;

private:
    void Changed();
    void SetMusicSteps(int32_t steps);
    void SetEffectsSteps(int32_t steps);
    void ShowVolume(const VolumeRow& row, int32_t steps);
};

}  // namespace wk
