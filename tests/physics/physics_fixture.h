#pragma once
// An engine with physics, frames of exactly one fixed step, and small builders for bodies.
#include <memory>
#include <string>
#include <vector>

#include "core/engine_fixture.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"

namespace wk::test {

// Remembers the names of the objects whose colliders entered this component's object.
class TriggerProbe final : public ComponentT<TriggerProbe> {
public:
    std::vector<std::string> heard;
    void OnTriggerEnter(Collider& other) override { heard.push_back(other.gameObject().name); }
};

class PhysicsTest : public EngineTest {
protected:
    static constexpr float kStep = Time::fixedDeltaTime;

    PhysicsTest() {
        Physics::gravity = Physics::kDefaultGravity;
        engine.AddSystem(std::make_unique<PhysicsSystem>(scene()));
    }
    ~PhysicsTest() override { Physics::gravity = Physics::kDefaultGravity; }

    // Frames of one fixed step each.
    void FixedFrames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.Frame(kStep);
    }

    GameObject& Box(const std::string& name, Vector3 position, bool trigger = false, Vector2 size = {1, 1}) {
        GameObject& go = scene().CreateObject(name);
        go.transform().SetPosition(position);
        auto& box = go.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return go;
    }
    static Rigidbody& Body(GameObject& go, bool useGravity, bool kinematic = false) {
        auto& rb = go.AddComponent<Rigidbody>();
        rb.useGravity = useGravity;
        rb.isKinematic = kinematic;
        return rb;
    }
};

}  // namespace wk::test
