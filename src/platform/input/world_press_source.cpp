#include "platform/input/world_press_source.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace wk {
namespace {
bool WantsPress(const GameObject& object) {
    const auto& components = object.components();
    return std::any_of(components.begin(), components.end(),
                       [](const auto& c) { return c->isActiveAndEnabled() && c->WantsPress(); });
}
}  // namespace

GameObject* WorldPressSource::HitTest(Vector2 canvas) {
    Camera::AllCameras(cameras_);  // rising depth
    for (auto camera = cameras_.rbegin(); camera != cameras_.rend(); ++camera) {
        Physics::OverlapPointAll((*camera)->ScreenToWorldPoint(canvas).xy(), (*camera)->cullingMask, hits_);
        for (Collider* c : hits_)
            if (WantsPress(c->gameObject())) return &c->gameObject();
    }
    return nullptr;
}

}  // namespace wk
