#pragma once
// Keeps its object at an edge or corner of the screen as the UI camera sees it.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wk {

class Anchor final : public ComponentT<Anchor> {
public:
    enum class Side { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    Side side = Side::Center;
    // Added to the edge point, in canvas pixels (x right, y up).
    Vector2 pixelOffset{0, 0};
    // False: placed once at start and again whenever the screen changes; true: every frame.
    bool continuous = false;

    // Places the object now (keeping its z); does nothing without a camera that sees its layer.
    void Apply();

    void Start() override { Apply(); }
    void LateUpdate() override;

private:
    int appliedGeneration_ = -1;
};

}  // namespace wk
