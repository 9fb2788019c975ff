#pragma once
// Makes its object a moving physics body: gravity, velocity, drag, mass and forces in world axes.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wk {

class PhysicsWorld;

class Rigidbody final : public ComponentT<Rigidbody> {
public:
    // Gravity (Physics::gravity) pulls the body while this is on.
    bool useGravity = true;
    // A kinematic body ignores gravity, forces and pushes; it moves by its velocity and by game code.
    bool isKinematic = false;
    // Linear damping: each step the velocity is multiplied by 1 / (1 + dt * drag), after forces and gravity.
    float drag = 0.f;
    // Mass for forces (values below kMinimumMass count as kMinimumMass).
    float mass = 1.f;
    static constexpr float kMinimumMass = 1e-7f;

    Rigidbody() = default;
    // Copies carry settings only: a copy starts at rest with no force pending.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    // World velocity in units per second (z is always 0). Box2D moves a body at most 2 world units a step
    // (100 units per second at the 0.02 s step).
    Vector3 velocity() const { return velocity_; }
    // Sets the world velocity; z is ignored.
    void SetVelocity(Vector3 v) { velocity_ = {v.x, v.y, 0.f}; }
    // Adds a world force for the next fixed step only: that step adds force * dt / mass to the velocity.
    // Ignored on kinematic bodies and inactive objects; z is ignored.
    void AddForce(Vector3 force);

    void Awake() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    Vector3 velocity_{};
    Vector2 pendingForce_{};
    PhysicsWorld* world_ = nullptr;
};

}  // namespace wk
