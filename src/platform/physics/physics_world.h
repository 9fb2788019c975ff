#pragma once
// The Box2D world behind PhysicsSystem. Only the physics sources include this header.
//
// Every object with a collider or a Rigidbody has one body: static without a Rigidbody, kinematic or dynamic
// with one. Bodies never turn (rotation belongs to the transforms) and never sleep, so switching gravity on
// for a resting body always takes effect.
//
// Trigger enters do not come from Box2D's contacts: Box2D makes none between static and kinematic bodies, and
// its shapes carry a skin that reports touches early. After each step an overlap pass over Box2D's broadphase
// tests the exact boxes of every pair where at least one object has a Rigidbody and at least one collider is a
// trigger, whatever the body types; Box2D itself only resolves solid (non-trigger) contacts.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "platform/physics/trigger_pairs.h"

namespace wk {

class Collider;
class GameObject;
class Rigidbody;
class Scene;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the running engine when it plays this scene, else nullptr.
    static PhysicsWorld* For(const Scene& scene);

    // Components join when they wake and leave when destroyed; joining twice is harmless.
    void Join(Collider& collider);
    void Leave(Collider& collider);
    void Join(Rigidbody& rigidbody);
    void Leave(Rigidbody& rigidbody);
    // A collider stopped taking part (hidden or disabled): its current entries end.
    void EndEntries(const Collider& collider);

    // One fixed step: sync from the transforms, simulate, write back, then deliver the trigger enters.
    void Step(float dt);
    // Colliders whose shape contains the world point, on layers in the mask, topmost first, written into `out`.
    void CollidersAt(b2Vec2 point, unsigned layerMask, std::vector<Collider*>& out);
    // The topmost of those, or nullptr.
    Collider* TopColliderAt(b2Vec2 point, unsigned layerMask);

    // One object's body and what it was built from (defined in the source).
    struct Body;

private:
    Body& BodyOf(GameObject& object);
    void DropBodyIfEmpty(Body& body);
    // Brings every body up to date with its object: created, enabled, type, pose, fixtures and mass.
    void SyncBodies();
    void SyncBody(Body& body);
    void RebuildFixtures(Body& body);
    void PushMotion(Body& body);
    void PullMotion(Body& body);
    // Fills overlapping_ with the trigger pairs whose boxes overlap now.
    void FindOverlappingTriggerPairs();
    void DeliverEnters(const std::vector<TriggerPairs::Pair>& entered);
    Collider* FindCollider(uint64_t serial) const;

    Scene& scene_;
    b2World world_;
    std::vector<std::unique_ptr<Body>> bodies_;  // in the order their objects joined
    // Body records made with the world and kept when a body goes: pooled objects join when first shown.
    std::vector<std::unique_ptr<Body>> spareBodies_;
    std::vector<Collider*> colliders_;  // in serial order
    uint64_t nextSerial_ = 1;
    TriggerPairs triggerPairs_;
    struct Hit {
        Collider* collider;
        float z;
    };
    std::vector<Hit> hits_;
    std::vector<Collider*> topHits_;
    // Kept between steps so a step allocates nothing once they have grown.
    std::vector<TriggerPairs::Pair> overlapping_;
    std::vector<TriggerPairs::Pair> entered_;
};

}  // namespace wk
