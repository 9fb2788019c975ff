/*
 * Compares where each finger is now with where it was last frame and sends messages by name to the
 * objects involved. Update feeds the frame's touches to HandleTouches, which hit-tests each one
 * through the camera found in Start and then acts by phase. trackedObjectList ties a finger to the
 * object it went down on, while trackedTouchList holds last frame's positions and is therefore
 * rebuilt only after the whole batch is handled.
 */
#include "combat/touch_listener.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace wk {

namespace {
void MakeRoom(TouchListener& listener) {
    listener.trackedObjectList.reserve(InputState::kFingerRoom);
    listener.trackedTouchList.reserve(InputState::kFingerRoom);
}
}  // namespace

TouchListener::TouchListener() { MakeRoom(*this); }

// Copies the mode alone: the camera and the held fingers belong to the source, so a copy starts
// with none and looks up its own camera in Start.
TouchListener::TouchListener(const TouchListener& other) : ComponentT(other), colliderMode(other.colliderMode) {
    MakeRoom(*this);
}

void TouchListener::Start() { parentCamera = gameObject().GetComponent<Camera>(); }

void TouchListener::Update() { HandleTouches(Input::touches()); }

GameObject* TouchListener::HitAt(Vector2 screen, bool cameraLayersOnly) const {
    if (!parentCamera) return nullptr;
    const unsigned mask = cameraLayersOnly ? parentCamera->cullingMask : ~0u;
    Collider* hit = Physics::OverlapPoint(parentCamera->ScreenToWorldPoint(screen).xy(), mask);
    return hit ? &hit->gameObject() : nullptr;
}

const TouchListener::TrackedObject* TouchListener::TrackedFor(int fingerId) const {
    const auto it = std::find_if(trackedObjectList.begin(), trackedObjectList.end(),
                                 [&](const TrackedObject& t) { return t.touch.fingerId == fingerId; });
    return it == trackedObjectList.end() ? nullptr : &*it;
}

bool TouchListener::IsTracked(const GameObject* object) const {
    return std::any_of(trackedObjectList.begin(), trackedObjectList.end(),
                       [&](const TrackedObject& t) { return t.gameObject.Is(object); });
}

void TouchListener::Send(GameObject* object, std::string_view message) {
    // Checked again for each message, since the handler of an earlier one may have switched the
    // object off.
    if (object && object->activeInHierarchy()) object->SendMessage(message);
}

void TouchListener::HandleTouches(const std::vector<Touch>& touches) {
    for (const Touch& touch : touches) {
        GameObject* hit = HitAt(touch.position, colliderMode == ColliderMode::Collider2D);
        const TrackedObject* tracked = TrackedFor(touch.fingerId);
        GameObject* own = tracked ? tracked->gameObject.get() : nullptr;
        switch (touch.phase) {
            case TouchPhase::Began:
                // An object already held by one finger is not taken by a second, which then sends
                // it no down, drag or up.
                if (hit && !IsTracked(hit)) {
                    trackedObjectList.push_back({touch, hit});
                    Send(hit, "OnTouchDown");
                }
                break;
            case TouchPhase::Moved: {
                const auto previous = std::find_if(trackedTouchList.begin(), trackedTouchList.end(),
                                                   [&](const TrackedTouch& t) { return t.fingerId == touch.fingerId; });
                // A finger with no remembered position is tested where it is now; in Collider2D
                // mode that gives the same object, so it gets OnTouchOver rather than
                // OnTouchEnter.
                GameObject* before =
                    HitAt(previous == trackedTouchList.end() ? touch.position : previous->position, true);
                if (own) Send(own, "OnTouchDrag");
                if (hit != before) {
                    if (hit) Send(hit, "OnTouchEnter");
                    if (before) Send(before, "OnTouchExit");
                } else if (hit) {
                    Send(hit, "OnTouchOver");
                }
                break;
            }
            case TouchPhase::Stationary:
                if (own) Send(own, "OnTouchDrag");
                if (hit) Send(hit, "OnTouchOver");
                break;
            case TouchPhase::Ended:
                if (own) {
                    // The button message goes out only when the finger lifts over the object it
                    // went down on, and before OnTouchUp.
                    if (own == hit) Send(own, "OnTouchUpAsButton");
                    Send(own, "OnTouchUp");
                }
                std::erase_if(trackedObjectList,
                              [&](const TrackedObject& t) { return t.touch.fingerId == touch.fingerId; });
                break;
            case TouchPhase::Canceled:
                // A cancelled finger lets go of its object without any message.
                std::erase_if(trackedObjectList,
                              [&](const TrackedObject& t) { return t.touch.fingerId == touch.fingerId; });
                break;
        }
    }
    trackedTouchList.clear();
    for (const Touch& touch : touches) trackedTouchList.push_back({touch.fingerId, touch.position});
}

}  // namespace wk
