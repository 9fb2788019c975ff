#pragma once
// A reference to a scene object that is held across frames: it reads as null once the object has been freed, so
// a tracked touch, a held press or a remembered launch never reaches a dead object.
#include <memory>

#include "platform/core/game_object.h"

namespace wk {

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(GameObject* object)
        : object_(object), life_(object ? object->lifeToken() : std::weak_ptr<const void>{}) {}

    // The object, or nullptr when none was set or it is gone.
    GameObject* get() const { return life_.expired() ? nullptr : object_; }
    explicit operator bool() const { return get() != nullptr; }
    bool Is(const GameObject* object) const { return object && get() == object; }

private:
    GameObject* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace wk
