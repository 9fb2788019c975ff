#include "field/fx_manager.h"

#include <algorithm>

#include "field/fx_templates.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/animation.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"

namespace wk {

namespace {
constexpr float kEffectZ = -5.f;
constexpr int kEffectDepth = 8;
// Under the road's monsters and hero, over the ground.
constexpr int kBehindDepth = 4;
constexpr std::string_view kClip = "play";
constexpr float kClipSeconds = 0.6f;

// Adds one emitter as a child of the effect; when the sprite does not load, the effect simply goes
// without these sparks.
void AddSparks(Scene& scene, GameObject& effect, const FxTemplate& look, const FxSparks& sparks, int index) {
    auto texture = Resources::LoadFxSprite(sparks.sprite);
    if (!texture) return;
    GameObject& child = scene.CreateObject("Sparks" + std::to_string(index), &effect.transform());
    // The picture is scaled to its size; the sparks undo that, so they fly in the road's own units.
    child.transform().SetLocalScale({1 / look.size.x, 1 / look.size.y, 1});
    // At full size a 200 by 200 picture has scale 200 and this child 0.005, which multiply back to
    // 1.
    auto& emitter = child.AddComponent<ParticleEmitter>();
    emitter.texture = texture;
    emitter.depth = kEffectDepth + 1;
    emitter.burst = sparks.burst;
    emitter.rate = 0;
    emitter.duration = 0.05f;
    emitter.lifetime = sparks.lifetime;
    emitter.speed = sparks.speed;
    emitter.speedSpread = sparks.speed * 0.5f;
    emitter.direction = sparks.direction;
    emitter.directionSpread = sparks.spread;
    emitter.gravity = sparks.gravity;
    emitter.startColor = sparks.start;
    emitter.endColor = sparks.end;
    emitter.startSize = sparks.startSize;
    emitter.endSize = sparks.endSize;
    // With a rate of 0 the burst is all that flies in a showing, so room for that many is enough,
    // and it is reserved now rather than during play.
    emitter.maxParticles = sparks.burst;
    emitter.Reserve();
}

// One hidden copy of the template: its picture swells in the first third and fades, its sparks fly.
GameObject* MakeEffect(Transform& holder, const FxTemplate& look) {
    Scene& scene = holder.gameObject().scene();
    GameObject& o = scene.CreateObject(std::string(look.name) + "(Clone)", &holder);
    auto& picture = o.AddComponent<SpriteRenderer>();
    picture.texture = Resources::LoadFxSprite(look.sprite);
    picture.size = {1, 1};
    picture.pivot = look.pivot;
    picture.depth = look.behind ? kBehindDepth : kEffectDepth;
    const Vector3 full{look.size.x, look.size.y, 1};
    auto& animation = o.AddComponent<Animation>();
    // Effects go back on real time, so they play on it too.
    animation.unscaledTime = true;
    animation.AddClip(std::move(AnimationClip(std::string(kClip))
                                    .Scale(0, full * look.startShare)
                                    .Scale(0.18f, full, Ease::Out)
                                    .Alpha(0, 1)
                                    .Alpha(0.25f, 0.95f)
                                    .Alpha(kClipSeconds, 0, Ease::In)));
    animation.playAutomatically = true;
    for (size_t i = 0; i < look.sparks.size(); ++i)
        if (!look.sparks[i].sprite.empty()) AddSparks(scene, o, look, look.sparks[i], static_cast<int>(i));
    o.SetActive(false);
    return &o;
}
}  // namespace

void FxManager::LoadFx() {
    instance = this;
    // The instance is already set by now, so Show and ShowAt test the holder as well.
    if (!holder) {
        Log::Warning("effects have no holder; none will show");
        return;
    }
    size_t copies = 0;
    for (const FxTemplate& look : FxTemplates()) {
        copies += static_cast<size_t>(FxCapacity(look.name));
        // The factory keeps a pointer to the template, which stays good because the table is
        // static.
        fxLocalRes[std::string(look.name)] = std::make_shared<GameObjectPool>(
            FxCapacity(look.name), [parent = holder, template_ = &look] { return MakeEffect(*parent, *template_); });
    }
    // One slot per copy: eight pools at the default 30 and 56 copies in the listed ones make 296.
    pending_.reserve(copies);
}

GameObjectPool* FxManager::PoolFor(std::string_view name) {
    const auto it = fxLocalRes.find(name);
    if (it != fxLocalRes.end()) return it->second.get();
    Log::Warning("no effect template {}", name);
    return nullptr;
}

const GameObjectPool* FxManager::pool(std::string_view name) const {
    const auto it = fxLocalRes.find(name);
    return it == fxLocalRes.end() ? nullptr : it->second.get();
}

GameObject* FxManager::Play_Fx(std::string_view name) {
    GameObjectPool* from = PoolFor(name);
    GameObject* effect = from ? from->TryPop() : nullptr;
    if (!effect) return nullptr;
    effect->SetActive(true);
    return effect;
}

GameObject* FxManager::Play_Fx(std::string_view name, Vector3 worldPosition) {
    GameObjectPool* from = PoolFor(name);
    GameObject* effect = from ? from->TryPop() : nullptr;
    if (!effect) return nullptr;
    // Placed while still hidden, so the effect does not become active at the spot where it was
    // last used.
    effect->transform().SetPosition(worldPosition);
    effect->SetActive(true);
    return effect;
}

void FxManager::PushGO(std::string_view name, GameObject* object, float seconds) {
    if (!object) return;
    GameObjectPool* to = PoolFor(name);
    if (!to) return;
    // Zero and negative waits skip the queue; Return finishes a real-clock wait of zero within the
    // call.
    if (seconds <= 0) return to->Return(*object, 0, Clock::Real);
    pending_.push_back({to, object, Time::realtimePrecise() + seconds});
}

void FxManager::Update() {
    const double now = Time::realtimePrecise();
    // Return at zero seconds hides the object straight away, and erasing its entry in the same
    // pass keeps the next frame from returning it again.
    std::erase_if(pending_, [now](const Pending& p) {
        if (p.at > now) return false;
        p.pool->Return(*p.object, 0, Clock::Real);
        return true;
    });
}

void FxManager::PushGO(std::string_view name, GameObject* object) { PushGO(name, object, 0.f); }

GameObject* FxManager::Show(std::string_view name, const GameObject& at, float seconds, float angleZ) {
    if (!instance || !instance->holder) return nullptr;
    GameObject* effect = instance->Play_Fx(name, at.transform().position());
    if (!effect) return nullptr;
    Vector3 local = effect->transform().localPosition();
    // Only z is replaced, in the holder's units, so the effect keeps its target's place but sits
    // at a fixed depth.
    local.z = kEffectZ;
    effect->transform().SetLocalPosition(local);
    // Set at every showing, since a reused copy still has its last angle.
    effect->transform().SetLocalEulerAngles({0, 0, angleZ});
    instance->Launch(name, *effect, seconds);
    return effect;
}

GameObject* FxManager::ShowAt(std::string_view name, Vector3 local, float seconds) {
    if (!instance || !instance->holder) return nullptr;
    GameObject* effect = instance->Play_Fx(name);
    if (!effect) return nullptr;
    effect->transform().SetLocalPosition(local);
    effect->transform().SetLocalEulerAngles({});
    instance->Launch(name, *effect, seconds);
    return effect;
}

// A stay of 1.2 seconds plays the 0.6 second clip at half speed. The floor of 0.1 avoids dividing
// by zero and caps the speed at 6.
void FxManager::Launch(std::string_view name, GameObject& effect, float seconds) {
    // The swell and fade fill the whole stay, however long the caller keeps it.
    if (auto* animation = effect.GetComponent<Animation>())
        animation->SetSpeed(kClip, kClipSeconds / std::max(seconds, 0.1f));
    PushGO(name, &effect, seconds);
}

size_t FxManager::madeCount() const {
    size_t made = 0;
    for (const auto& [name, from] : fxLocalRes) made += from->madeCount();
    return made;
}

void FxManager::OnDestroy() {
    // Another manager may have taken the static pointer since; only the one still registered
    // clears it.
    if (instance == this) instance = nullptr;
}

}  // namespace wk
