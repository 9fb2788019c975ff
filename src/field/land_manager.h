#pragma once
// Moves the two ground tiles under the hero and swaps the rear one to the front, while the road scrolls.
#include "field/road.h"
#include "platform/core/component.h"

namespace wk {

class GameObject;

class LandManager final : public ComponentT<LandManager> {
public:
    // Set by the scene's builder; a scene without a play controller keeps the idle road.
    Road* road = &Road::Idle();
    // Width of one ground tile in its parent's units.
    static constexpr float kTileWidth = 1295.f;

    GameObject* Land1 = nullptr;
    GameObject* Land2 = nullptr;
    float scrollSpeed = 1.f;

    // The ground speed, which every moving field object also takes.
    float GetSpeed() const { return scrollSpeed; }
    void SetSpeed(float speed) { scrollSpeed = speed; }

    void Update() override;
};

}  // namespace wk
