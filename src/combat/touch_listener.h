#pragma once
// Turns raw touches into named messages for the objects under each finger, on the camera it sits on: a finger
// that goes down on an object, drags, slides onto or off objects, rests, or lifts. Decorations and chests answer
// "OnTouchEnter", so a sliding finger breaks or opens them without a new tap.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object_ref.h"
#include "platform/input/touch.h"

namespace wk {

class Camera;
class GameObject;

class TouchListener final : public ComponentT<TouchListener> {
public:
    // Collider: hit-test every layer under the finger; Collider2D: only the layers the camera sees.
    enum class ColliderMode { Collider = 0, Collider2D = 1 };

    // A finger that went down on an object and has not been lifted or cancelled.
    struct TrackedObject {
        Touch touch;
        ObjectRef gameObject;
    };
    // Where a finger was at the end of the previous frame.
    struct TrackedTouch {
        int fingerId = -1;
        Vector2 position;
    };

    ColliderMode colliderMode = ColliderMode::Collider;
    Camera* parentCamera = nullptr;
    std::vector<TrackedObject> trackedObjectList;
    std::vector<TrackedTouch> trackedTouchList;

    // The lists have room for every finger from the start.
    TouchListener();
    TouchListener(const TouchListener& other);

    void Start() override;
    // Handles this frame's touches.
    void Update() override;
    // Sends the messages for one frame's touches, in the order they are listed, then remembers their positions.
    void HandleTouches(const std::vector<Touch>& touches);

private:
    GameObject* HitAt(Vector2 screen, bool cameraLayersOnly) const;
    const TrackedObject* TrackedFor(int fingerId) const;
    bool IsTracked(const GameObject* object) const;
    static void Send(GameObject* object, std::string_view message);
};

}  // namespace wk
