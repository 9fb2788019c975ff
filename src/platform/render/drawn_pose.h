#pragma once
// A pose laid over a picture only as it is drawn: a lift, a squash or stretch and a lean about the middle of the
// picture's lower edge on screen. Positions, colliders and the scene never see it, so a walk can bob without
// moving what the game measures.
#include "platform/core/math.h"
#include "platform/render/quad.h"

namespace wk {

struct DrawnPose {
    // Upwards on screen, in shares of the picture's height there.
    float lift = 0.f;
    // Across and up on screen.
    Vector2 scale{1.f, 1.f};
    // Degrees, anticlockwise on screen.
    float lean = 0.f;

    // True when the pose changes nothing.
    bool still() const { return lift == 0.f && scale.x == 1.f && scale.y == 1.f && lean == 0.f; }
    // `drawn` (a local-to-canvas map) posed about the lower edge of the base picture, which covers `baseLocal`
    // under `baseToCanvas`; a picture and the gear it holds pass the same base and move as one.
    Affine2 Apply(const Affine2& baseToCanvas, Rect baseLocal, const Affine2& drawn) const;
};

}  // namespace wk
