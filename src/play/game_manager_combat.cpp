// Combat feedback: damage numbers, the air-hit and kill combos, and the targets of skill strikes and explosions.
#include <fmt/format.h>

#include "combat/character_manager.h"
#include "combat/monster_manager.h"
#include "field/achievement_seam.h"
#include "field/deco_manager.h"
#include "field/fx_manager.h"
#include "field/road_object.h"
#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/ui/label.h"
#include "play/caption_lanes.h"
#include "play/game_manager.h"

namespace wk {

namespace {
constexpr float kDamageSeconds = 0.6f;
constexpr float kDamageZ = -10.f;
// The push that carries a number away: up, and left for the hero's numbers, right for the monsters'.
constexpr int kDamageRiseLow = 80, kDamageRiseHigh = 149;
constexpr int kHeroDriftLow = -30, kHeroDriftHigh = -10;
constexpr int kMonsterDriftLow = 20, kMonsterDriftHigh = 39;
constexpr float kComboWindow = 1.f;
constexpr float kComboLabelSeconds = 1.f;
constexpr int32_t kHitComboScore = 100;
// Skill strikes reach what lies within this distance of their anchor, and nothing past the road's right edge on
// screen: the player sees every blow land.
constexpr float kTargetRadius = 100.f;

// Every active object below the stage parent, parents before children.
void CollectActive(Transform& parent, std::vector<GameObject*>& into) {
    // An inactive object is skipped with its whole subtree. The list is appended to, so callers
    // clear it first.
    for (int i = 0; i < parent.childCount(); ++i) {
        GameObject& o = parent.GetChild(i).gameObject();
        if (!o.activeInHierarchy()) continue;
        into.push_back(&o);
        CollectActive(o.transform(), into);
    }
}

bool IsMonster(const GameObject& o) { return o.name == MonsterManager::kPooledName; }
bool IsDeco(const GameObject& o) { return o.name == DecoManager::kPooledName; }
bool LivingMonster(GameObject& o) {
    const auto* m = o.GetComponent<MonsterManager>();
    return m && m->monState != MonState::DEAD;
}
bool OnScreen(const GameObject& o) { return o.transform().localPosition().x < RoadObject::kViewRightX; }
float Distance(const GameObject& a, const GameObject& b) {
    return (a.transform().localPosition() - b.transform().localPosition()).Length();
}
}  // namespace

// --- Damage numbers ---

void GameManager::PickupDamage(int32_t damage, GameObject* target, bool critical) {
    if (!damagePool || !target) return;
    GameObject* number = damagePool->pop();
    Transform* labelAt = number->transform().Find("Label");
    if (labelAt) {
        View::SetText(&labelAt->gameObject(), critical ? fmt::format("CRITICAL\n{}", damage) : std::to_string(damage));
        View::SetTint(&labelAt->gameObject(), critical ? cirticalColor : whiteColor);
    }
    // Over the target, in the number's own parent's units (the same as the target's under the play area): a
    // line lower for each number still showing over it, and never higher than its lane lets it rise.
    Vector3 at = target->transform().position();
    Label* label = labelAt ? labelAt->gameObject().GetComponent<Label>() : nullptr;
    if (const Camera* camera = Camera::main(); camera && label) {
        const Vector2 screen = camera->WorldToScreenPoint(at);
        const float height = LinesHeightRows(*label, *camera, critical ? 2 : 1);
        const float halfWidth = LineWidthPixels(*label, *camera, critical ? 8 : std::to_string(damage).size()) / 2;
        const float top = std::max(screen.y - height / 2, LaneOf(Caption::Damage).top + kDamageRiseRows);
        const Rect placed = damageStack.Place({screen.x - halfWidth, top, screen.x + halfWidth, top + height},
                                              Time::time(), kDamageSeconds);
        const float z = at.z;
        at = camera->ScreenToWorldPoint({(placed.x0 + placed.x1) / 2, (placed.y0 + placed.y1) / 2});
        at.z = z;
    }
    if (Transform* parent = number->transform().parent()) at = parent->InverseTransformPoint(at);
    number->transform().SetLocalPosition({at.x, at.y, kDamageZ});
    number->transform().SetLocalScale(Size1);
    auto* body = number->GetComponent<Rigidbody>();
    if (body) body->SetVelocity({});
    number->SetActive(true);
    const bool hero = target->name == CharacterManager::kObjectName;
    const int x = hero ? Random::Range(kHeroDriftLow, kHeroDriftHigh + 1)
                       : Random::Range(kMonsterDriftLow, kMonsterDriftHigh + 1);
    const int y = Random::Range(kDamageRiseLow, kDamageRiseHigh + 1);
    if (body) body->AddForce({static_cast<float>(x), static_cast<float>(y), 0});
    PushGO(*damagePool, number, kDamageSeconds);
}

// --- Combos ---

int32_t GameManager::GetMonsterHitCount() {
    // The window runs from the previous hit, not the first. Hits at 0, 0.6 and 1.5 s count 1, 2,
    // 3; one at 2.5 s starts again at 1, because a gap of exactly one second is already too long.
    hitCount = Time::time() - timeHit < kComboWindow ? hitCount + 1 : 1;
    timeHit = Time::time();
    return hitCount;
}

// Follows the hit counter's rule with its own count and clock, so hits and kills never extend each
// other.
int32_t GameManager::GetMonsterKillCount() {
    killCount = Time::time() - timeKill < kComboWindow ? killCount + 1 : 1;
    timeKill = Time::time();
    return killCount;
}

void GameManager::DisplayHitCombo() {
    tempHitCount = GetMonsterHitCount();
    View::SetText(hitLabel, fmt::format("{}HIT", tempHitCount));
    // A label still showing means a payout is pending. Cancelling it lets the combo be paid once,
    // from its final count, instead of partway through.
    if (hitLabel && hitLabel->activeSelf()) {
        hitLabel->SetActive(false);
        CancelInvoke("DisappearHitCount");
    }
    Show(hitLabel, true);
    Invoke("DisappearHitCount", kComboLabelSeconds, [this] { DisappearHitCount(); });
    Achievement::HitCombo(tempHitCount);
}

void GameManager::DisappearHitCount() {
    Vector3 at{};
    if (hitLabel && hitLabel->transform().parent()) at = hitLabel->transform().parent()->localPosition();
    // Five hits pay 500. The product is taken in 64 bits and capped, since a count above
    // 21,474,836 would overflow 32 bits.
    AddScore(static_cast<int32_t>(std::min<int64_t>(int64_t{hitCount} * kHitComboScore, INT32_MAX)), at);
    hitCount = 0;
    Show(hitLabel, false);
}

void GameManager::ShowKillCombo(int32_t count) {
    View::SetText(killLabel, fmt::format("{}KILL", count));
    Show(killLabel, true);
    // Each kill inside the window keeps the label up one more second.
    CancelInvoke("DisappearKillCount");
    Invoke("DisappearKillCount", kComboLabelSeconds, [this] { DisappearKillCount(); });
}

// Pays nothing and leaves killCount alone; only the time window in GetMonsterKillCount restarts
// that count.
void GameManager::DisappearKillCount() { Show(killLabel, false); }

// --- Targets ---

std::vector<GameObject*>& GameManager::GetSkillTargetMonster() {
    objList.clear();
    if (!stagePool) return objList;
    std::vector<GameObject*>& onRoad = stageObjects;
    onRoad.clear();
    CollectActive(*stagePool, onRoad);
    // The leftmost monster anchors the strike, alive or not; one the player cannot see yet anchors nothing.
    GameObject* anchor = nullptr;
    for (GameObject* o : onRoad)
        if (IsMonster(*o) && (!anchor || o->transform().localPosition().x < anchor->transform().localPosition().x))
            anchor = o;
    if (!anchor || !OnScreen(*anchor)) return objList;
    for (GameObject* o : onRoad) {
        if (!OnScreen(*o) || Distance(*o, *anchor) >= kTargetRadius) continue;
        if ((IsMonster(*o) && LivingMonster(*o)) || IsDeco(*o)) objList.push_back(o);
    }
    return objList;
}

std::vector<GameObject*>& GameManager::GetExplosionTargetMonster(GameObject* centre) {
    objList.clear();
    if (!stagePool || !centre) return objList;
    std::vector<GameObject*>& onRoad = stageObjects;
    onRoad.clear();
    CollectActive(*stagePool, onRoad);
    for (GameObject* o : onRoad) {
        const float d = Distance(*o, *centre);
        if (!OnScreen(*o) || d >= kTargetRadius) continue;
        if ((IsMonster(*o) && LivingMonster(*o) && d != 0) || IsDeco(*o)) objList.push_back(o);
    }
    return objList;
}

// --- Effects ---

GameObject* GameManager::PlayEffect(std::string_view name, const GameObject& at, float seconds, float angleZ) {
    return FxManager::Show(name, at, seconds, angleZ);
}

}  // namespace wk
