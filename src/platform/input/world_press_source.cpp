/*
 * Finds the object a press lands on by asking physics for the hits under each camera, then
 * choosing among them by press priority.
 */
#include "platform/input/world_press_source.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace wk {
namespace {
// The object's press priority when it wants presses; -1 when it does not.
int PressPriority(const GameObject& object) {
    // Starting at -1 lets a component of priority 0 count as wanting the press.
    int priority = -1;
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled() && c->WantsPress()) priority = std::max(priority, c->PressPriority());
    return priority;
}
}  // namespace

GameObject* WorldPressSource::HitTest(Vector2 canvas) {
    Camera::AllCameras(cameras_);  // rising depth
    for (auto camera = cameras_.rbegin(); camera != cameras_.rend(); ++camera) {
        Physics::OverlapPointAll((*camera)->ScreenToWorldPoint(canvas).xy(), (*camera)->cullingMask, hits_);
        GameObject* best = nullptr;
        int bestPriority = -1;
        // Only a strictly higher priority replaces the best, so ties go to the nearest: 0, 2, 2
        // picks the second hit.
        for (Collider* c : hits_)  // nearest first
            if (const int priority = PressPriority(c->gameObject()); priority > bestPriority) {
                best = &c->gameObject();
                bestPriority = priority;
            }
        // A hit here ends the search, even if a lower camera shows something of higher priority.
        if (best) return best;
    }
    return nullptr;
}

}  // namespace wk
