#pragma once
// Sounds by clip name for every game layer. The process's sound manager registers itself as the player; until
// one does (tests, tools), a name is only written to the debug log.
#include <string_view>

namespace wk {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void PlayEffect(std::string_view clip) = 0;
    virtual void PlayMusic(std::string_view clip) = 0;
    virtual void StopMusic() = 0;
};

namespace Sound {
// The player that serves the calls below; nullptr returns to logging. The player outlives its registration.
void SetPlayer(SoundPlayer* player);
SoundPlayer* Player();

// One-shot effect, music track and ambience by clip name.
void PlayEffect(std::string_view clip);
void PlayMusic(std::string_view clip);
void StopMusic();
}  // namespace Sound

}  // namespace wk
