#pragma once
// A Sorceress fireball: it flies from the hero up the road and goes back to its pool past the screen.
#include <cstdint>
#include <string_view>

#include "platform/core/component.h"

namespace wk {

enum class FireballState : int32_t { READY = 0, MOVE = 1 };

class FireballManager final : public ComponentT<FireballManager> {
public:
    static constexpr float kFlightSpeed = 3.f;
    // Local x past which a fireball has left the screen.
    static constexpr float kLeaveX = 700.f;

    FireballState fireballState = FireballState::READY;
    float speed = kFlightSpeed;

    void Start() override { UpdateSpeed(); }
    void Update() override;
    void OnDisable() override { fireballState = FireballState::READY; }
    // "UpdateSpeed" from the launch.
    bool OnMessage(std::string_view name) override;

    void UpdateSpeed() { speed = kFlightSpeed; }
    // Back to the fireball pool on the next frame.
    void DeactiveFireball();
};

}  // namespace wk
