/*
 * Passes each sound request on to one process-wide player, or writes the clip's name to the debug
 * log while none is registered. The pointer is the only state, borrowed and never deleted here.
 */
#include "field/sound_seam.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/log.h"

namespace wk {

namespace {
SoundPlayer* player = nullptr;
}  // namespace

void Sound::SetPlayer(SoundPlayer* p) { player = p; }
SoundPlayer* Sound::Player() { return player; }

void Sound::PlayEffect(std::string_view clip) {
    if (player) return player->PlayEffect(clip);
    Log::Debug("sound effect {}", clip);
}

void Sound::PlayEffectTake(std::string_view stem, int take) {
    char name[96];
    // The returned size is the full length before cutting, so the min keeps the view inside the
    // buffer: a 100-character name plays as its first 96.
    const auto written = fmt::format_to_n(name, sizeof name, "{}{}", stem, take);
    PlayEffect({name, std::min(written.size, sizeof name)});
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
