#pragma once
// The angel: shown by the controller, it flies across the screen on one of four paths, flapping between two
// pictures; a press during its flight drops a small treasure. Once off the screen it waits at the right edge.
#include <array>
#include <string_view>

#include "field/flip_book.h"
#include "platform/core/component.h"

namespace wk {

class GameManager;

class AngelManager final : public ComponentT<AngelManager> {
public:
    static constexpr std::array<std::string_view, 4> kFlights{"angel_pattern_1", "angel_pattern_2", "angel_pattern_3",
                                                              "angel_pattern_4"};
    static constexpr float kFlightSpeed = 0.9f;
    // Off the screen at or left of this x; parked at kParkX.
    static constexpr float kGoneX = -700.f;
    static constexpr float kParkX = 700.f;
    // Mid-flight, well in sight: where its tip stops it the first time.
    static constexpr float kTipX = 150.f;

    // The run it flies over, set by the scene's builder.
    GameManager* game = nullptr;
    FlipBook aniTexture{{"texture/character/Angel_1", "texture/character/Angel_2"}};

    void Start() override { ActiveSpeed(); }
    void Update() override;
    bool WantsPress() const override { return true; }
    // Pressed down during its flight, outside the shop, the pause and game over: a reward.
    void OnPress(bool isDown) override;

    // The four flights play at 0.9.
    void ActiveSpeed() { SetFlightSpeed(kFlightSpeed); }
    // The four flights play at this speed (0: the angel hangs where it is).
    void SetFlightSpeed(float speed);
    // Coins worth about the level's drop money, then a chance of a gem, a key and each potion.
    void DropReward();
    // True while one of its flights plays.
    bool IsFlying() const;
};

}  // namespace wk
