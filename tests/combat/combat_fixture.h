#pragma once
// The small play scene with physics and the road's objects equipped as the real scene equips them: monsters with
// a body, a trigger and their bar, decorations, chests, the bonfire and fireballs with their components, damage
// numbers and messages with a body and a label, the combo labels and the skill button.
#include <string>
#include <vector>

#include "combat/fireball_manager.h"
#include "combat/monster_manager.h"
#include "field/bonfire_manager.h"
#include "field/deco_manager.h"
#include "field/treasure_manager.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/button.h"
#include "play/combat_scene.h"
#include "play/play_fixture.h"

namespace wk::test {

class CombatTest : public PlayTest {
protected:
    CombatTest() { engine.AddSystem(std::make_unique<PhysicsSystem>(scene())); }

    void BuildCombat(const std::string& mode = "") {
        BuildPlay(mode);
        Equip(*game->objMonster);
        for (Transform* parent : {game->stagePool, game->objectPool})
            for (int i = 0; i < parent->childCount(); ++i) Equip(parent->GetChild(i).gameObject());
        for (GameObject* templ :
             {game->objDeco, game->objTreasure, game->objBonfire, game->objFireball, game->objDamage, game->objMessage})
            Equip(*templ);
        game->hitLabel = &scene().CreateObject("HitLabel", &scene().CreateObject("ComboPanel").transform());
        game->killLabel = &scene().CreateObject("KillLabel");
        game->hitLabel->SetActive(false);
        game->killLabel->SetActive(false);
        GameObject& skill = scene().CreateObject("SkillButtonProbe");
        skill.AddComponent<Button>();
        hero->objCoolTime = &skill;
        hero->transform().SetLocalPosition({-250, -155, -2});
        hero->gameObject().AddComponent<BoxCollider>();
        hero->transform().SetLocalScale({128, 128, 1});
        game->artifactAbility = ArtifactAbility{};
    }

    // Gives a pooled object (or a template) what the play scene gives it.
    void Equip(GameObject& o) {
        const std::string base = o.name.substr(0, o.name.find("(Clone)"));
        if (base == "Monster") {
            o.tag = std::string(MonsterManager::kTag);
            if (!o.GetComponent<Rigidbody>()) o.AddComponent<Rigidbody>().useGravity = false;
            if (!o.GetComponent<BoxCollider>()) o.AddComponent<BoxCollider>().isTrigger = true;
            if (!o.transform().Find("miniHpUI")) {
                GameObject& ui = o.scene().CreateObject("miniHpUI", &o.transform());
                o.scene().CreateObject("miniHpBar", &ui.transform());
            }
            EquipMonster(o);
            o.GetComponent<MonsterManager>()->SetHost(*game);
        } else if (base == "Deco" && !o.GetComponent<DecoManager>()) {
            o.AddComponent<DecoManager>().road = game;
        } else if (base == "Treasure" && !o.GetComponent<TreasureManager>()) {
            o.AddComponent<TreasureManager>().road = game;
        } else if (base == "Bonfire" && !o.GetComponent<BonfireManager>()) {
            o.AddComponent<BonfireManager>().road = game;
        } else if (base == "Fireball" && !o.GetComponent<FireballManager>()) {
            o.AddComponent<FireballManager>().road = game;
            o.transform().SetLocalEulerAngles({0, 0, 180});  // its left axis up the road
        } else if ((base == "Damage" || base == "Message") && !o.GetComponent<Rigidbody>()) {
            o.AddComponent<Rigidbody>().useGravity = false;
            if (!o.transform().Find("Label")) o.scene().CreateObject("Label", &o.transform());
        }
    }

    // A monster of made-up numbers, on the road at (x, y) and awake.
    MonsterManager& Monster(float x, float y = MonsterManager::kGroundY, int32_t hp = 100000, int32_t pDef = 0,
                            int32_t mDef = 0, int kind = MonsterManager::kNormal, const std::string& name = "Probe") {
        MonsterProperty row;
        row.name = name;
        row.level = 1;
        row.atk = 10;
        row.p_def = pDef;
        row.m_def = mDef;
        row.hp = hp;
        row.drop_money = 7;
        GameObject* o = game->monsterPool->pop();
        o->transform().SetLocalPosition({x, y, -2});
        o->transform().SetLocalEulerAngles({0, 0, -180});
        o->transform().SetLocalScale(kind == MonsterManager::kElite ? GameManager::OneHalfSize
                                                                    : GameManager::ObjectSize);
        auto* m = o->GetComponent<MonsterManager>();
        m->SetData(row, kind);
        o->SetActive(true);
        return *m;
    }

    // A hero whose blows are exactly `attack` (no weapon spread), with the skill attack and critical rate given,
    // and who never knocks a monster into the air unless asked.
    void HeroBlows(int32_t attack, int32_t skill, int32_t critical, int32_t knockback = 0) {
        hero->weaponID = 0;
        hero->normalAtk = attack;
        hero->skillAtk = skill;
        hero->rateCritical = critical;
        hero->weaponOption1 = knockback - 10;
        hero->pantsOption1 = hero->glovesOption1 = 0;
    }

    // The texts of the damage numbers showing now.
    std::vector<std::string> ShownDamage() const {
        std::vector<std::string> shown;
        for (int i = 0; i < game->objectPool->childCount(); ++i) {
            GameObject& o = game->objectPool->GetChild(i).gameObject();
            if (o.name == "Damage(Clone)" && o.activeSelf())
                shown.push_back(View::GetText(&o.transform().Find("Label")->gameObject()));
        }
        return shown;
    }

    // The texts of the floating messages showing now.
    std::vector<std::string> ShownMessages() const {
        std::vector<std::string> shown;
        for (int i = 0; i < game->objectPool->childCount(); ++i) {
            GameObject& o = game->objectPool->GetChild(i).gameObject();
            if (o.name == "Message(Clone)" && o.activeSelf())
                shown.push_back(View::GetText(&o.transform().Find("Label")->gameObject()));
        }
        return shown;
    }

    // Runs frames until game time has moved on by `seconds`.
    void Wait(float seconds) {
        const float until = Time::time() + seconds;
        while (Time::time() < until) Step();
    }
};

}  // namespace wk::test
