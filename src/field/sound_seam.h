#pragma once
// Sounds by clip name for every game layer. The process's sound manager registers itself as the player; until
// one does (tests, tools), a name is only written to the debug log.
#include <string_view>

#include "platform/core/math.h"

namespace wk {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void PlayEffect(std::string_view clip) = 0;
    virtual void PlayEffectAt(std::string_view clip, Vector3 where) = 0;
    virtual void PlayAmbient(std::string_view clip) = 0;
    virtual void StopAmbient() = 0;
    virtual void PlayMusic(std::string_view clip) = 0;
    virtual void StopMusic() = 0;
};

namespace Sound {
// The player that serves the calls below; nullptr returns to logging. The player outlives its registration.
void SetPlayer(SoundPlayer* player);
SoundPlayer* Player();

// One-shot effect over whatever plays.
void PlayEffect(std::string_view clip);
// The same, heard from the side of the screen where `where` (a world point) is shown.
void PlayEffectAt(std::string_view clip, Vector3 where);
// One of a clip's numbered takes ("sfx_se_normal_hit_0" and 2 play "sfx_se_normal_hit_02"), named on the stack so
// a blow allocates nothing.
void PlayEffectTake(std::string_view stem, int take);
void PlayEffectTakeAt(std::string_view stem, int take, Vector3 where);
// A looping ambience (the rain); it replaces any other ambience or looping effect.
void PlayAmbient(std::string_view clip);
// Stops the ambience or looping effect; one-shots play on.
void StopAmbient();
// The scene's music track, looping; it replaces the track that played.
void PlayMusic(std::string_view clip);
void StopMusic();
}  // namespace Sound

}  // namespace wk
