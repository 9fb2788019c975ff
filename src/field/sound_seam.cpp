#include "field/sound_seam.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/ui/button.h"

namespace wk {

namespace {
// The press sound of every button whose handler plays none.
constexpr std::string_view kPressSound = "sfx_se_ui_shop_tab_touch_01";

SoundPlayer* player = nullptr;
uint64_t effectsStarted = 0;

class PlayerClickSound final : public ClickSound {
public:
    uint64_t EffectsStarted() const override { return effectsStarted; }
    void PlayPress(std::string_view clip) override { Sound::PlayEffect(clip.empty() ? kPressSound : clip); }
};
PlayerClickSound clickSound;
}  // namespace

// Buttons sound through the player, once there is one.
void Sound::SetPlayer(SoundPlayer* p) {
    player = p;
    Button::SetClickSound(p ? &clickSound : nullptr);
}
SoundPlayer* Sound::Player() { return player; }

void Sound::PlayEffect(std::string_view clip) {
    ++effectsStarted;
    if (player) return player->PlayEffect(clip);
    Log::Debug("sound effect {}", clip);
}

void Sound::PlayEffectAt(std::string_view clip, Vector3 where) {
    if (player) return player->PlayEffectAt(clip, where);
    Log::Debug("sound effect {}", clip);
}

namespace {
template <class Play>
void WithTakeName(std::string_view stem, int take, Play&& play) {
    char name[96];
    const auto written = fmt::format_to_n(name, sizeof name, "{}{}", stem, take);
    play(std::string_view{name, std::min(written.size, sizeof name)});
}
}  // namespace

void Sound::PlayEffectTake(std::string_view stem, int take) {
    WithTakeName(stem, take, [](std::string_view name) { PlayEffect(name); });
}

void Sound::PlayEffectTakeAt(std::string_view stem, int take, Vector3 where) {
    WithTakeName(stem, take, [where](std::string_view name) { PlayEffectAt(name, where); });
}

void Sound::PlayAmbient(std::string_view clip) {
    if (player) return player->PlayAmbient(clip);
    Log::Debug("ambience {}", clip);
}

void Sound::StopAmbient() {
    if (player) return player->StopAmbient();
    Log::Debug("ambience stopped");
}

void Sound::PlayMusic(std::string_view clip) {
    if (player) return player->PlayMusic(clip);
    Log::Debug("music {}", clip);
}

void Sound::StopMusic() {
    if (player) return player->StopMusic();
    Log::Debug("music stopped");
}

}  // namespace wk
