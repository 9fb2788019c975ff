/*
 * Passes the two button clicks on to the current hero, and drops them while there is no hero
 * instance.
 */
#include "combat/skill_manager.h"

#include "combat/character_manager.h"

namespace wk {

void SkillManager::ClickSkill() {
    if (CharacterManager* hero = CharacterManager::instance) hero->SkillAttack(CharacterManager::kPaidSkill);
}

void SkillManager::ClickWSkill() {
    if (CharacterManager* hero = CharacterManager::instance) hero->SkillAttack2();
}

}  // namespace wk
