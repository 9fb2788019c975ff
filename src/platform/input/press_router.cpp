/*
 * Turns the phases of this frame's touches into OnPress calls. A touch that begins is tested
 * against the sources in descending priority, and the object it hits is stored in held_ under the
 * finger number. When that finger ends or is cancelled, the stored entry decides who hears the
 * release, wherever the finger is by then.
 */
#include "platform/input/press_router.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/input/world_press_source.h"

namespace wk {
namespace {
// Passes over inactive or disabled components, asking each one just before its call, so an earlier
// OnPress can still switch a later component off.
void DeliverPress(GameObject& object, bool isDown) {
    const auto& components = object.components();
    for (size_t i = 0; i < components.size(); ++i)
        if (Component& c = *components[i]; c.isActiveAndEnabled()) c.OnPress(isDown);
}
}  // namespace

PressRouter::PressRouter(Scene& /*scene*/) {
    held_.reserve(InputState::kFingerRoom);  // a press per finger, none allocating
    AddSource(std::make_unique<WorldPressSource>());
}

PressRouter::~PressRouter() = default;

PressHitSource& PressRouter::AddSource(std::unique_ptr<PressHitSource> source) {
    PressHitSource& ref = *source;
    sources_.push_back(std::move(source));
    std::stable_sort(sources_.begin(), sources_.end(),
                     [](const auto& a, const auto& b) { return a->priority > b->priority; });
    return ref;
}

GameObject* PressRouter::HitTest(Vector2 canvas) const {
    for (const auto& source : sources_)
        if (GameObject* hit = source->HitTest(canvas)) return hit;
    return nullptr;
}

void PressRouter::AfterUpdate() {
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began) {
            std::erase_if(held_, [&](const Held& h) { return h.finger == touch.fingerId; });
            if (GameObject* hit = HitTest(touch.position)) {
                held_.push_back({touch.fingerId, hit});
                DeliverPress(*hit, true);
            }
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            const auto it =
                std::find_if(held_.begin(), held_.end(), [&](const Held& h) { return h.finger == touch.fingerId; });
            // No entry exists if the touch began over nothing, or began and was cancelled within
            // one frame.
            if (it == held_.end()) continue;
            GameObject* object = it->object.get();
            // Erased before delivery, so the entry goes even when the object is destroyed or
            // inactive and hears nothing.
            held_.erase(it);
            if (object && object->activeInHierarchy()) DeliverPress(*object, false);
        }
    }
}

}  // namespace wk
