#include "play/combat_scene.h"

#include "combat/monster_manager.h"
#include "combat/press_relay.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"

namespace wk {

namespace {
// A monster is about 70 canvas pixels across; taps on a flying one land within this share of its size around it.
constexpr float kTouchAreaScale = 1.7f;
}  // namespace

void EquipMonster(GameObject& monster) {
    if (!monster.GetComponent<MonsterManager>()) monster.AddComponent<MonsterManager>();
    if (monster.transform().Find("TouchArea")) return;
    GameObject& area = monster.scene().CreateObject("TouchArea", &monster.transform());
    area.layer = monster.layer;
    auto& box = area.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {kTouchAreaScale, kTouchAreaScale};
    area.AddComponent<PressRelay>();
}

void BuildCombatParts(Scene&, GameManager&, CharacterManager&) {}

}  // namespace wk
