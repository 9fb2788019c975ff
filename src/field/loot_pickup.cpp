/*
 * Carries a thrown pickup from its fall to its credit. Start works out the landing point, and
 * Update waits out the fall, then glides and settles. Throw sets owed_ and the first credit or
 * deactivation clears it, so one throw pays at most once.
 */
#include "field/loot_pickup.h"

#include <algorithm>

#include "field/road.h"
#include "field/sound_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"

namespace wk {

void LootPickup::Start() { FindTarget(); }

void LootPickup::FindTarget() {
    GameObject* target = gameObject().scene().Find(kind_.target);
    // Without the counter object, targetPos keeps the value it had.
    if (!target) return;
    // The counter may be drawn by another camera (the HUD's): go through the screen point it shows at.
    Vector3 world = target->transform().position();
    Camera* hud = Camera::ForLayer(target->layer);
    Camera* own = Camera::ForLayer(gameObject().layer);
    if (hud && own && hud != own) world = own->ScreenToWorldPoint(hud->WorldToScreenPoint(world));
    Transform* parent = transform().parent();
    const Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    targetPos = {local.x + kind_.offsetX, local.y, transform().localPosition().z};
}

void LootPickup::Throw() {
    gliding_ = false;
    owed_ = true;
}

void LootPickup::Update() {
    Transform& t = transform();
    if (gliding_) {
        // A 0.025 s frame covers 8 * 0.025 = 0.2 of the way; from 0.125 s the clamp holds it at 1,
        // so a slow frame cannot overshoot.
        const float share = std::clamp(kGlideRate * Time::deltaTime(), 0.f, 1.f);
        const Vector3 at = t.localPosition();
        const Vector3 next = at + (targetPos - at) * share;
        t.SetLocalPosition(next);
        if ((targetPos - next).Length() < kind_.arrival) Arrive();
        return;
    }
    if (t.localPosition().y > kGlideStartY) return;
    if (auto* body = gameObject().GetComponent<Rigidbody>()) {
        // Leftover speed or gravity would pull against the glide, which sets the position
        // directly.
        body->SetVelocity({});
        body->useGravity = false;
    }
    gliding_ = true;
}

void LootPickup::Arrive() {
    Settle();
    Sound::PlayEffect(kind_.sound);
}

bool LootPickup::Credit() {
    if (!owed_) return false;
    owed_ = false;
    counters->CreditLoot(kind_.kind, Amount());
    return true;
}

void LootPickup::Settle() {
    gliding_ = false;
    // Only the call that credits sends the object back, so settling twice returns it once.
    if (Credit()) Road::Return(gameObject(), 0.f, Clock::Real);
}

void LootPickup::Deactivate() {
    // Cleared before the return, so a later Settle or OnDestroy credits nothing.
    owed_ = false;
    Road::Return(gameObject(), 0.f, Clock::Real);
}

}  // namespace wk
