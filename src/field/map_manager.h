#pragma once
// Moves the two background panels leftwards, the leading one first and the other glued behind it, and leapfrogs them.
#include "field/road.h"
#include "platform/core/component.h"

namespace wk {

class GameObject;

class MapManager final : public ComponentT<MapManager> {
public:
    // Set by the scene's builder; a scene without a play controller keeps the idle road.
    Road* road = &Road::Idle();
    GameObject* Map1 = nullptr;
    GameObject* Map2 = nullptr;
    float scrollSpeed = 0.1f;
    Transform* map1Transform = nullptr;
    Transform* map2Transform = nullptr;

    float GetSpeed() const { return scrollSpeed; }
    void SetSpeed(float speed) { scrollSpeed = speed; }
    // One scroll step over the frame's time.
    void ScrollProcess();

    void Awake() override;
    void Update() override;
};

}  // namespace wk
