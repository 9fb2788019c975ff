#pragma once
// The princess of the good ending: she flaps between her two pictures, jumps for joy with hearts over her
// head, and after five seconds brings up the ending screen.
#include "field/flip_book.h"
#include "platform/core/component.h"

namespace wk {

class GameManager;

class PrincessManager final : public ComponentT<PrincessManager> {
public:
    static constexpr std::string_view kObjectName = "Princess";
    static constexpr std::string_view kJumpClip = "princess_jump";
    static constexpr std::string_view kHeartClip = "heart";

    GameManager* game = nullptr;
    FlipBook aniTexture{{"texture/character/Princess_1", "texture/character/Princess_2"}};
    GameObject* objHeart1 = nullptr;
    GameObject* objHeart2 = nullptr;

    void Update() override;
    // The jump: hearts at once and every 1.4 s, the ending screen 5 s later.
    void Jump();
    void PlayHeart1();
    void DisableHeart();
    // Stops the hearts, shows the ending screen and accepts taps on it a second later.
    void EndGame();
};

}  // namespace wk
