#include "combat/fireball_manager.h"

#include <fmt/format.h>

#include "combat/monster_manager.h"
#include "field/sound_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"

namespace wk {

namespace {
constexpr float kHitEffectSeconds = 0.6f;
}  // namespace

void FireballManager::Update() {
    // The template is turned so that its own left axis points up the road.
    transform().Translate({-speed * Time::deltaTime(), 0, 0}, Space::Self);
    if (transform().localPosition().x > kLeaveX) DeactiveFireball();
}

void FireballManager::OnTriggerEnter(Collider& other) {
    // One strike per fireball, even when a second monster touches it before it is pooled.
    if (struck_ || other.gameObject().tag != MonsterManager::kTag) return;
    auto* monster = other.gameObject().GetComponent<MonsterManager>();
    if (!monster) return;
    struck_ = true;
    road->PlayEffect("FX_Attack", other.gameObject(), kHitEffectSeconds);
    Sound::PlayEffectTakeAt("sfx_se_normal_hit_0", Random::Range(1, 4), other.transform().position());
    monster->Hitted(kAttackFireball);
    DeactiveFireball();
}

}  // namespace wk
