#pragma once
// The engine's physics: every fixed step it moves the bodies and then reports trigger enters.
#include <memory>

#include "platform/core/engine.h"

namespace wk {

class PhysicsWorld;

class PhysicsSystem final : public EngineSystem {
public:
    // Physics for the colliders and rigidbodies of this scene, those already there included.
    explicit PhysicsSystem(Scene& scene);
    ~PhysicsSystem() override;

    // Moves game-code changes into the bodies, steps, writes positions back, delivers trigger enters.
    void FixedStep(float dt) override;

    // The physics of the running engine, nullptr when it has none.
    static PhysicsSystem* Current();
    PhysicsWorld& world() { return *world_; }
    // A world made anew for what the scene holds now, as at the start of the program (a replay begins so).
    void Renew(Scene& scene);

private:
    std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace wk
