#include "platform/physics/physics_world.h"

#include <algorithm>
#include <numbers>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/spares.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"

namespace wk {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
// Box2D's recommended solver iterations.
constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;
// Box2D welds polygon corners closer than half its linear slop; thinner boxes are widened to this.
constexpr float kMinimumHalfExtent = b2_linearSlop;
constexpr size_t kPairCapacity = 512;
// Room made with the world for every body and collider a crowded road wakes, and for the hits under a press.
constexpr size_t kBodyCapacity = 1024;
constexpr size_t kBodySpares = 512;
constexpr size_t kCollidersPerBody = 4;
constexpr size_t kHitCapacity = 64;

b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }

// Box2D only hands out user data from non-const fixtures and bodies.
Collider& ColliderOf(const b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

template <class Fn>
void Query(const b2World& world, const b2AABB& box, Fn&& fn) {
    struct Callback final : b2QueryCallback {
        explicit Callback(Fn& f) : report(f) {}
        bool ReportFixture(b2Fixture* fixture) override {
            report(*fixture);
            return true;
        }
        Fn& report;
    } callback(fn);
    world.QueryAABB(&callback, box);
}

// The boxes themselves, without the skin Box2D gives polygons for solid contacts.
bool ShapesOverlap(const b2Fixture& a, const b2Fixture& b) {
    b2PolygonShape shapeA = *static_cast<const b2PolygonShape*>(a.GetShape());
    b2PolygonShape shapeB = *static_cast<const b2PolygonShape*>(b.GetShape());
    shapeA.m_radius = shapeB.m_radius = 0.f;
    return b2TestOverlap(&shapeA, 0, &shapeB, 0, a.GetBody()->GetTransform(), b.GetBody()->GetTransform());
}

bool OnLayer(const GameObject& object, unsigned layerMask) {
    return object.layer >= 0 && object.layer < 32 && ((layerMask >> object.layer) & 1u);
}

// Trigger enters go to every active component; an object destroyed or hidden by one of them hears no more.
void NotifyEnter(GameObject& receiver, Collider& other) {
    const auto& components = receiver.components();
    for (size_t i = 0; i < components.size(); ++i) {
        if (receiver.pendingDestroy() || !receiver.activeInHierarchy()) return;
        if (Component& c = *components[i]; c.isActiveAndEnabled()) c.OnTriggerEnter(other);
    }
}
}  // namespace

struct PhysicsWorld::Body {
    // What one fixture was built from, so a change of size, scale or trigger flag rebuilds it.
    struct Part {
        Collider* collider;
        ColliderShape shape;
        bool trigger;
        bool operator==(const Part&) const = default;
    };

    Body() {
        colliders.reserve(kCollidersPerBody);
        parts.reserve(kCollidersPerBody);
    }
    // Made ready for another object, keeping the lists' storage.
    void Reset(GameObject& o) {
        object = &o;
        rigidbody = nullptr;
        colliders.clear();
        body = nullptr;
        parts.clear();
        syncedPosition = {};
        syncedRotation = 0.f;
        positionBeforeStep = {0.f, 0.f};
        massStale = true;
    }
    GameObject* object = nullptr;
    Rigidbody* rigidbody = nullptr;
    std::vector<Collider*> colliders;
    b2Body* body = nullptr;
    std::vector<Part> parts;
    // The transform's world pose as last applied to or written from the body: a difference is a game-code move.
    Vector2 syncedPosition;
    float syncedRotation = 0.f;
    // The body's position before the step, to see whether the step moved it.
    b2Vec2 positionBeforeStep{0.f, 0.f};
    bool massStale = true;
};

namespace {
const PhysicsWorld::Body& BodyOf(const b2Body& body) {
    return *reinterpret_cast<const PhysicsWorld::Body*>(const_cast<b2Body&>(body).GetUserData().pointer);
}
}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), world_(ToB2(Physics::gravity)), triggerPairs_(kPairCapacity) {
    world_.SetAllowSleeping(false);
    // A crowd at the hero makes more overlaps than a quiet road: room for them from the start.
    overlapping_.reserve(kPairCapacity);
    entered_.reserve(kPairCapacity);
    bodies_.reserve(kBodyCapacity);
    colliders_.reserve(kBodyCapacity);
    spareBodies_.reserve(kBodyCapacity);
    while (spareBodies_.size() < kBodySpares) spareBodies_.push_back(std::make_unique<Body>());
    hits_.reserve(kHitCapacity);
    topHits_.reserve(kHitCapacity);
    scene.ForEachObject([this](GameObject& object) {
        for (const auto& c : object.components()) {
            if (auto* collider = dynamic_cast<Collider*>(c.get())) Join(*collider);
            if (auto* rigidbody = dynamic_cast<Rigidbody*>(c.get())) Join(*rigidbody);
        }
    });
}

PhysicsWorld::~PhysicsWorld() {
    for (Collider* c : colliders_) c->world_ = nullptr;
    for (const auto& b : bodies_)
        if (b->rigidbody) b->rigidbody->world_ = nullptr;
}

PhysicsWorld* PhysicsWorld::For(const Scene& scene) {
    PhysicsSystem* system = PhysicsSystem::Current();
    return system && &system->world().scene_ == &scene ? &system->world() : nullptr;
}

PhysicsWorld::Body& PhysicsWorld::BodyOf(GameObject& object) {
    for (const auto& b : bodies_)
        if (b->object == &object) return *b;
    std::unique_ptr<Body> b = TakeSpare(spareBodies_, [] { return std::make_unique<Body>(); });
    b->Reset(object);
    return *bodies_.emplace_back(std::move(b));
}

void PhysicsWorld::DropBodyIfEmpty(Body& body) {
    if (!body.colliders.empty() || body.rigidbody) return;
    if (body.body) world_.DestroyBody(body.body);
    std::erase_if(bodies_, [&](std::unique_ptr<Body>& b) {
        if (b.get() != &body) return false;
        KeepSpare(spareBodies_, std::move(b));
        return true;
    });
}

void PhysicsWorld::Join(Collider& collider) {
    if (collider.world_ == this) return;
    collider.world_ = this;
    collider.serial_ = nextSerial_++;
    colliders_.push_back(&collider);
    BodyOf(collider.gameObject()).colliders.push_back(&collider);
}

void PhysicsWorld::Leave(Collider& collider) {
    if (collider.world_ != this) return;
    collider.world_ = nullptr;
    std::erase(colliders_, &collider);
    triggerPairs_.Forget(collider.serial_);
    // Only pointers are compared here: this may run while the object is being torn down.
    for (const auto& owned : bodies_) {
        Body& b = *owned;
        if (b.object != &collider.gameObject()) continue;
        std::erase(b.colliders, &collider);
        std::erase_if(b.parts, [&](const Body::Part& p) { return p.collider == &collider; });
        for (b2Fixture* f = b.body ? b.body->GetFixtureList() : nullptr; f; f = f->GetNext())
            if (&ColliderOf(*f) == &collider) {
                b.body->DestroyFixture(f);
                b.massStale = true;
                break;
            }
        DropBodyIfEmpty(b);
        return;
    }
}

void PhysicsWorld::EndEntries(const Collider& collider) { triggerPairs_.Forget(collider.serial_); }

void PhysicsWorld::Join(Rigidbody& rigidbody) {
    if (rigidbody.world_ == this) return;
    Body& b = BodyOf(rigidbody.gameObject());
    if (b.rigidbody) return;  // one body per object: a second Rigidbody has no effect
    rigidbody.world_ = this;
    b.rigidbody = &rigidbody;
}

void PhysicsWorld::Leave(Rigidbody& rigidbody) {
    if (rigidbody.world_ != this) return;
    rigidbody.world_ = nullptr;
    for (const auto& owned : bodies_)
        if (owned->rigidbody == &rigidbody) {
            owned->rigidbody = nullptr;
            DropBodyIfEmpty(*owned);
            return;
        }
}

// --- keeping bodies in step with their objects ------------------------------------------------------------

void PhysicsWorld::SyncBodies() {
    for (const auto& b : bodies_) SyncBody(*b);
}

void PhysicsWorld::SyncBody(Body& b) {
    const bool active = b.object->activeInHierarchy();
    Transform& transform = b.object->transform();
    if (!b.body) {
        const Vector3 p = transform.position();
        b2BodyDef def;
        def.position.Set(p.x, p.y);
        def.angle = transform.worldRotationZ() * kDegToRad;
        def.fixedRotation = true;
        def.allowSleep = false;
        def.enabled = active;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
        b.body = world_.CreateBody(&def);
        b.syncedPosition = p.xy();
        b.syncedRotation = transform.worldRotationZ();
    }
    if (b.body->IsEnabled() != active) b.body->SetEnabled(active);
    if (!active) return;

    const b2BodyType type = !b.rigidbody ? b2_staticBody : b.rigidbody->isKinematic ? b2_kinematicBody : b2_dynamicBody;
    if (b.body->GetType() != type) {
        b.body->SetType(type);
        b.massStale = true;
    }
    const Vector2 position = transform.position().xy();
    const float rotation = transform.worldRotationZ();
    if (position != b.syncedPosition || rotation != b.syncedRotation) {
        b.body->SetTransform(ToB2(position), rotation * kDegToRad);
        b.syncedPosition = position;
        b.syncedRotation = rotation;
    }
    RebuildFixtures(b);
    if (type == b2_dynamicBody) {
        const float mass = std::max(b.rigidbody->mass, Rigidbody::kMinimumMass);
        if (b.massStale || b.body->GetMass() != mass) {
            b2MassData data;
            data.mass = mass;
            data.center.SetZero();
            data.I = 0.f;
            b.body->SetMassData(&data);
        }
    }
    b.massStale = false;
    b.positionBeforeStep = b.body->GetPosition();
}

void PhysicsWorld::RebuildFixtures(Body& b) {
    const Vector3 scale = b.object->transform().lossyScale();
    // Compared in place first: nearly every step finds the fixtures as they were, and builds nothing.
    size_t matching = 0;
    bool same = true;
    for (Collider* c : b.colliders) {
        if (!c->enabled()) continue;
        if (matching >= b.parts.size() || !(b.parts[matching] == Body::Part{c, c->ShapeFor(scale), c->isTrigger})) {
            same = false;
            break;
        }
        ++matching;
    }
    if (same && matching == b.parts.size()) return;
    // The body's own list is rewritten in place, so turning a collider on and off reuses its storage.
    b.parts.clear();
    for (Collider* c : b.colliders)
        if (c->enabled()) b.parts.push_back({c, c->ShapeFor(scale), c->isTrigger});

    while (b2Fixture* f = b.body->GetFixtureList()) b.body->DestroyFixture(f);
    for (const Body::Part& part : b.parts) {
        b2PolygonShape box;
        box.SetAsBox(std::max(part.shape.halfExtents.x, kMinimumHalfExtent),
                     std::max(part.shape.halfExtents.y, kMinimumHalfExtent), ToB2(part.shape.center), 0.f);
        b2FixtureDef def;
        def.shape = &box;
        def.isSensor = part.trigger;
        def.density = 0.f;  // the Rigidbody's mass is set as a whole
        def.userData.pointer = reinterpret_cast<uintptr_t>(part.collider);
        b.body->CreateFixture(&def);
    }
    b.massStale = true;
}

void PhysicsWorld::PushMotion(Body& b) {
    if (!b.rigidbody) return;
    Rigidbody& rb = *b.rigidbody;
    const Vector2 force = rb.pendingForce_;
    rb.pendingForce_ = {};
    if (!b.body->IsEnabled() || b.body->GetType() == b2_staticBody) return;
    b.body->SetGravityScale(rb.useGravity ? 1.f : 0.f);
    // Box2D damps as v *= 1 / (1 + dt * damping) after adding forces and gravity: exactly the drag we want.
    b.body->SetLinearDamping(std::max(rb.drag, 0.f));
    b.body->SetLinearVelocity({rb.velocity_.x, rb.velocity_.y});
    // Box2D adds dt * force / mass to the velocity over the step and then clears the force.
    if (force != Vector2{}) b.body->ApplyForceToCenter(ToB2(force), true);
}

void PhysicsWorld::PullMotion(Body& b) {
    if (!b.rigidbody || !b.body->IsEnabled() || b.body->GetType() == b2_staticBody) return;
    const b2Vec2 v = b.body->GetLinearVelocity();
    b.rigidbody->velocity_ = {v.x, v.y, 0.f};
    const b2Vec2 p = b.body->GetPosition();
    if (p == b.positionBeforeStep) return;
    Transform& transform = b.object->transform();
    transform.SetPosition({p.x, p.y, transform.position().z});
    // Remember what the transform reads back (its parents may round), so only real game-code moves re-sync.
    b.syncedPosition = transform.position().xy();
}

void PhysicsWorld::Step(float dt) {
    SyncBodies();
    for (const auto& b : bodies_) PushMotion(*b);
    world_.SetGravity(ToB2(Physics::gravity));
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    for (const auto& b : bodies_) PullMotion(*b);
    FindOverlappingTriggerPairs();
    triggerPairs_.Advance(overlapping_, entered_);
    DeliverEnters(entered_);
}

// --- triggers ---------------------------------------------------------------------------------------------

void PhysicsWorld::FindOverlappingTriggerPairs() {
    std::vector<TriggerPairs::Pair>& pairs = overlapping_;
    pairs.clear();
    for (const auto& owned : bodies_) {
        const Body& a = *owned;
        if (!a.body || !a.body->IsEnabled()) continue;
        for (const b2Fixture* fa = a.body->GetFixtureList(); fa; fa = fa->GetNext()) {
            b2AABB box;
            fa->GetShape()->ComputeAABB(&box, a.body->GetTransform(), 0);
            Query(world_, box, [&](const b2Fixture& fb) {
                if (fb.GetBody() == a.body) return;
                const Body& b = wk::BodyOf(*fb.GetBody());
                if (!a.rigidbody && !b.rigidbody) return;
                if (!fa->IsSensor() && !fb.IsSensor()) return;
                const Collider& ca = ColliderOf(*fa);
                const Collider& cb = ColliderOf(fb);
                // Each pair is found from both sides; the side with the lower serial keeps it.
                if (ca.serial_ > cb.serial_ || !ShapesOverlap(*fa, fb)) return;
                pairs.emplace_back(ca.serial_, cb.serial_);
            });
        }
    }
}

Collider* PhysicsWorld::FindCollider(uint64_t serial) const {
    const auto it = std::lower_bound(colliders_.begin(), colliders_.end(), serial,
                                     [](const Collider* c, uint64_t s) { return c->serial_ < s; });
    return it != colliders_.end() && (*it)->serial_ == serial ? *it : nullptr;
}

void PhysicsWorld::DeliverEnters(const std::vector<TriggerPairs::Pair>& entered) {
    // Game code runs below and may add colliders, so each pair is looked up afresh.
    for (const auto& [first, second] : entered) {
        Collider* a = FindCollider(first);
        Collider* b = FindCollider(second);
        if (!a || !b) continue;
        NotifyEnter(a->gameObject(), *b);
        NotifyEnter(b->gameObject(), *a);
    }
}

// --- queries ----------------------------------------------------------------------------------------------

void PhysicsWorld::CollidersAt(b2Vec2 point, unsigned layerMask, std::vector<Collider*>& out) {
    SyncBodies();
    std::vector<Hit>& hits = hits_;
    hits.clear();
    b2AABB box;
    box.lowerBound = box.upperBound = point;
    Query(world_, box, [&](const b2Fixture& f) {
        Collider& c = ColliderOf(f);
        if (f.TestPoint(point) && OnLayer(c.gameObject(), layerMask)) hits.push_back({&c, c.transform().position().z});
    });
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.z != b.z ? a.z < b.z : a.collider->serial_ > b.collider->serial_;
    });
    out.clear();
    for (const Hit& h : hits) out.push_back(h.collider);
}

Collider* PhysicsWorld::TopColliderAt(b2Vec2 point, unsigned layerMask) {
    CollidersAt(point, layerMask, topHits_);
    return topHits_.empty() ? nullptr : topHits_.front();
}

}  // namespace wk
