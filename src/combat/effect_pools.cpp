/*
 * Shows short picture effects over the road, reusing their objects through one pool per effect
 * name. Play() asks PoolFor() for the pool, which is built on first use from a row of the look
 * table, then places an object, turns it, activates it and schedules its return. Size, swell and
 * fade are baked into the object when it is made; position, angle and playback speed are set on
 * every play. A name with no row or no texture yields no pool, and Play() then returns nullptr.
 */
#include "combat/effect_pools.h"

#include <algorithm>
#include <array>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/render/animation.h"
#include "platform/render/sprite_renderer.h"

namespace wk {

namespace {
struct EffectLook {
    std::string_view name;
    std::string_view sprite;
    Vector2 size;   // in the road's units, at full swell
    Vector2 pivot;  // the lightning falls onto its target from above
    float start;    // share of the size it starts at
};

constexpr std::array<EffectLook, 12> kLooks{{
    {"FX_Attack_Way", "fx/slash", {150, 150}, {0.5f, 0.5f}, 0.5f},
    {"FX_Ghost", "fx/ghost", {150, 150}, {0.5f, 0.3f}, 0.7f},
    {"FX_BossDeath", "fx/boss_burst", {520, 520}, {0.5f, 0.5f}, 0.3f},
    {"FX_Explosion", "fx/explosion", {300, 300}, {0.5f, 0.5f}, 0.4f},
    {"FX_Lightning", "fx/lightning", {170, 620}, {0.5f, 0.08f}, 0.9f},
    {"FX_Heal", "fx/heal_glow", {200, 200}, {0.5f, 0.5f}, 0.6f},
    {"FX_Attack", "fx/hit", {140, 140}, {0.5f, 0.5f}, 0.5f},
    // The decorations' shatters by kind: lantern glass, barrel staves, crate planks, vase clay, sack cloth.
    {"FX_Destroy001", "fx/shard_glass", {110, 110}, {0.5f, 0.4f}, 0.5f},
    {"FX_Destroy002", "fx/shard_wood", {110, 110}, {0.5f, 0.4f}, 0.5f},
    {"FX_Destroy003", "fx/shard_plank", {110, 110}, {0.5f, 0.4f}, 0.5f},
    {"FX_Destroy004", "fx/shard_clay", {110, 110}, {0.5f, 0.4f}, 0.5f},
    {"FX_Destroy005", "fx/shard_cloth", {110, 110}, {0.5f, 0.4f}, 0.5f},
}};
constexpr int16_t kPoolBatch = 4;
// Nearer the camera than monsters on the ground (-2) or in flight (-2.5), so effects cover them.
constexpr float kEffectZ = -5.f;
constexpr int kEffectDepth = 8;
constexpr std::string_view kClip = "play";

// The match is exact and case-sensitive. The pointer leads into the constant table, so it stays
// valid for the pool maker to keep.
const EffectLook* LookFor(std::string_view name) {
    for (const EffectLook& look : kLooks)
        if (look.name == name) return &look;
    return nullptr;
}
}  // namespace

GameObjectPool* EffectPools::PoolFor(std::string_view name) {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    if (auto it = pools_.find(name); it != pools_.end()) return it->second.get();
    const EffectLook* look = LookFor(name);
    auto texture = look ? Resources::LoadSprite(look->sprite) : nullptr;
    // A failure is not remembered: each later request for that name tries again and logs again.
    if (!look || !texture || !parent_) {
        Log::Warning("no picture for the effect {}", name);
        return nullptr;
    }
    // The maker outlives this call inside the pool. It holds the texture by value, but reaches the
    // parent through this object, which must therefore stay at the same address while its pools
    // live.
    auto make = [this, look, texture]() -> GameObject* {
        GameObject& o = parent_->gameObject().scene().CreateObject(std::string(look->name) + "(Clone)", parent_);
        auto& picture = o.AddComponent<SpriteRenderer>();
        picture.texture = texture;
        // A unit picture lets the clip's scale alone set the visible size: FX_Lightning starts at
        // 0.9 of 170 x 620, which is 153 x 558.
        picture.size = {1, 1};
        picture.pivot = look->pivot;
        picture.depth = kEffectDepth;
        // Swells from its start size to full in the first third, then fades out.
        const Vector3 full{look->size.x, look->size.y, 1};
        auto& animation = o.AddComponent<Animation>();
        animation.AddClip(std::move(AnimationClip(std::string(kClip))
                                        .Scale(0, full * look->start)
                                        .Scale(0.18f, full, Ease::Out)
                                        .Alpha(0, 1)
                                        .Alpha(0.25f, 0.95f)
                                        .Alpha(0.6f, 0, Ease::In)));
        animation.playAutomatically = true;
        // Stays hidden until Play() has placed it.
        o.SetActive(false);
        return &o;
    };
    // The entry is added only after the checks above, so the early lookup does not find an empty
    // pool.
    auto& pool = pools_[std::string(name)];
    pool = std::make_unique<GameObjectPool>(kPoolBatch, make);
    return pool.get();
}

GameObject* EffectPools::Play(std::string_view name, const GameObject& at, float seconds, float angleZ) {
    GameObjectPool* pool = PoolFor(name);
    if (!pool) return nullptr;
    GameObject* effect = pool->pop();
    // Only x and y are taken from the target; its own depth is replaced by the effects' depth.
    const Vector3 local = parent_->InverseTransformPoint(at.transform().position());
    effect->transform().SetLocalPosition({local.x, local.y, kEffectZ});
    // Set even for an angle of 0, because a reused object still has its last turn.
    effect->transform().SetLocalEulerAngles({0, 0, angleZ});
    effect->SetActive(true);
    // The clip's last key is at 0.6 s, so this fits it to the requested time: 1.1 s plays at about
    // 0.55 speed. The 0.1 floor avoids division by zero and caps the speed at 6.
    if (auto* animation = effect->GetComponent<Animation>()) animation->SetSpeed(kClip, 0.6f / std::max(seconds, 0.1f));
    pool->Return(*effect, seconds, Clock::Real);
    // The pool still owns the object: once the time is up it may be showing another effect, so
    // callers should not hold on to it.
    return effect;
}

}  // namespace wk
