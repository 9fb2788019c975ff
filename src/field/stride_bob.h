#pragma once
// A walker's step drawn from its two frames: at each frame swap its picture lands squashed, rises a little (with a
// lean to alternate sides, if it rocks) and comes down again as the next frame shows. Drawn only (DrawnPose), so
// positions and colliders stay where the game put them.
#include "platform/core/component.h"

namespace wk {

class GameObject;

class StrideBob final : public ComponentT<StrideBob> {
public:
    // Height of a step, in shares of the picture's height on screen.
    float lift = 0.06f;
    // Squash at a footfall and stretch at the top of a step, in shares of the height.
    float squash = 0.07f;
    // Degrees of the rock from side to side. None by default: a picture turned off the axes is filled as
    // triangles by the software renderer, about a millisecond a crowded frame, and the lift and squash read as a
    // step without it.
    float rock = 0.f;

    // Starts a step of `seconds` on the walker's picture, if it has a stride; the next step rocks the other way.
    static void Step(GameObject& walker, float seconds);
    // Holds the walker's picture upright at rest, or tilted by `lean` degrees (anticlockwise on screen).
    static void Hold(GameObject& walker, float lean = 0.f);
    // A blow's kick: the picture pops up by `lift` (a share of its height) and settles back within `seconds`, on
    // top of whatever pose it has.
    static void Kick(GameObject& walker, float lift, float seconds);

    void Update() override;
    void OnDisable() override;

private:
    void Pose();

    float elapsed_ = 0.f;
    float seconds_ = 0.f;
    float side_ = 1.f;
    float lean_ = 0.f;
    float kickLift_ = 0.f;
    float kickElapsed_ = 0.f;
    float kickSeconds_ = 0.f;
};

}  // namespace wk
