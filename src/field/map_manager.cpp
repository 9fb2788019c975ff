#include "field/map_manager.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace wk {
namespace {
void SetLocalX(Transform& t, float x) {
    Vector3 p = t.localPosition();
    p.x = x;
    t.SetLocalPosition(p);
}
}  // namespace

void MapManager::Awake() {
    if (Map1) map1Transform = &Map1->transform();
    if (Map2) map2Transform = &Map2->transform();
}

void MapManager::Update() {
    // The menu's idle road always moves, so there the background always does.
    if (!road->Scrolls() || road->State() == GameState::PAUSE) return;
    ScrollProcess();
}

void MapManager::ScrollProcess() {
    if (!map1Transform || !map2Transform) return;
    Transform& m1 = *map1Transform;
    Transform& m2 = *map2Transform;
    const float width = m1.localScale().x;
    const bool firstLeads = m1.localPosition().x < m2.localPosition().x;
    Transform& leader = firstLeads ? m1 : m2;
    Transform& follower = firstLeads ? m2 : m1;
    // The panels stand upright and run leftwards (turned, flipped quads draw skewed on the software renderer).
    leader.Translate({-scrollSpeed * Time::deltaTime(), 0, 0});
    SetLocalX(follower, leader.localPosition().x + width);
    if (m1.localPosition().x < -width) SetLocalX(m1, m2.localPosition().x + width);
    if (m2.localPosition().x < -width) SetLocalX(m2, m1.localPosition().x + width);
}

}  // namespace wk
