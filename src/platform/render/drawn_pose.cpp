#include "platform/render/drawn_pose.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace wk {

Affine2 DrawnPose::Apply(const Affine2& baseToCanvas, Rect baseLocal, const Affine2& drawn) const {
    if (still()) return drawn;
    // The picture's corners on the canvas (y down): the two lowest make its lower edge, whatever its turn or flip.
    std::array<Vector2, 4> corners{
        baseToCanvas.Apply({baseLocal.x0, baseLocal.y0}).xy(), baseToCanvas.Apply({baseLocal.x1, baseLocal.y0}).xy(),
        baseToCanvas.Apply({baseLocal.x1, baseLocal.y1}).xy(), baseToCanvas.Apply({baseLocal.x0, baseLocal.y1}).xy()};
    std::sort(corners.begin(), corners.end(), [](Vector2 a, Vector2 b) { return a.y > b.y; });
    const Vector2 foot = (corners[0] + corners[1]) * 0.5f;
    const Vector2 head = (corners[2] + corners[3]) * 0.5f;
    const float height = (foot - head).Length();
    const float turn = lean * std::numbers::pi_v<float> / 180.f;
    const float cosine = std::cos(turn), sine = std::sin(turn);
    // Canvas y grows downwards, so an anticlockwise turn on screen takes (1, 0) to (cos, -sin).
    Affine2 pose{cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, 0, 0, 0};
    const Vector3 turned = pose.ApplyVector({foot.x, foot.y, 0});
    pose.tx = foot.x - turned.x;
    pose.ty = foot.y - turned.y - lift * height;
    return pose * drawn;
}

}  // namespace wk
