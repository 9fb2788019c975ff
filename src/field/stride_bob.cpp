#include "field/stride_bob.h"

#include <cmath>
#include <numbers>

#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"

namespace wk {

void StrideBob::Step(GameObject& walker, float seconds) {
    auto* stride = walker.GetComponent<StrideBob>();
    if (!stride || seconds <= 0) return;
    stride->elapsed_ = 0;
    stride->seconds_ = seconds;
    stride->side_ = -stride->side_;
    stride->lean_ = 0;
    stride->Pose();
}

void StrideBob::Hold(GameObject& walker, float lean) {
    auto* stride = walker.GetComponent<StrideBob>();
    if (!stride) return;
    stride->seconds_ = 0;
    stride->lean_ = lean;
    stride->Pose();
}

void StrideBob::Kick(GameObject& walker, float lift, float seconds) {
    auto* stride = walker.GetComponent<StrideBob>();
    if (!stride || seconds <= 0) return;
    stride->kickLift_ = lift;
    stride->kickElapsed_ = 0;
    stride->kickSeconds_ = seconds;
    stride->Pose();
}

void StrideBob::Update() {
    if (seconds_ <= 0 && kickSeconds_ <= 0) return;
    // Game time: a pause or a hit pause holds the step where it is.
    const float dt = Time::deltaTime();
    if (seconds_ > 0) elapsed_ = std::min(elapsed_ + dt, seconds_);
    if (kickSeconds_ > 0) {
        kickElapsed_ += dt;
        if (kickElapsed_ >= kickSeconds_) kickSeconds_ = 0;
    }
    Pose();
}

void StrideBob::OnDisable() {
    kickSeconds_ = 0;
    Hold(gameObject());
}

void StrideBob::Pose() {
    auto* picture = gameObject().GetComponent<SpriteRenderer>();
    if (!picture) return;
    DrawnPose pose;
    pose.lean = lean_;
    if (seconds_ > 0) {
        const float u = elapsed_ / seconds_;
        const float arc = std::sin(std::numbers::pi_v<float> * u);
        // Squashed as the foot lands (u = 0), stretched at the top of the step, squashed again at the next.
        const float give = squash * std::cos(2 * std::numbers::pi_v<float> * u);
        pose.lift = lift * arc;
        pose.scale = {1 + give * 0.6f, 1 - give};
        pose.lean = rock * side_ * arc;
    }
    // The kick shoots up at once and eases back down.
    if (kickSeconds_ > 0)
        pose.lift += kickLift_ * (1 - kickElapsed_ / kickSeconds_) * (1 - kickElapsed_ / kickSeconds_);
    picture->pose = pose;
}

}  // namespace wk
