#pragma once
// Slides a texture across its surface while the road scrolls (always, where there is no play controller).
#include <string>

#include "field/road.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wk {

class UVScroll final : public ComponentT<UVScroll> {
public:
    // Set by the scene's builder; a scene without a play controller keeps the idle road.
    Road* road = &Road::Idle();
    int materialIndex = 0;
    Vector2 uvAnimationRate{1.f, 0.f};
    std::string textureName = "_MainTex";
    Vector2 uvOffset{};
    Vector2 speed{};
    float distance = 0.f;
    float moveUnitDistance = 0.f;

    void SetSpeed(float x) { uvAnimationRate.x = x; }
    float GetSpeedRate() const { return uvAnimationRate.x; }
    // The picture's width times the horizontal rate.
    float GetSpeed() const;
    float GetUnitDistance() const;
    // The running total, cut to a whole number.
    int GetDistance() const { return static_cast<int>(distance); }

    void Start() override;
    void LateUpdate() override;
};

}  // namespace wk
