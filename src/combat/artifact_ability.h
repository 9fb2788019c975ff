#pragma once
// The bonuses the worn artifacts give the hero for a run, in percent or percent points.
#include <cstdint>

namespace wk {

struct ArtifactAbility {
    // A run starts with the plain potion heal of 50 % and no other bonus.
    static constexpr int32_t kBaseHpRecoveRate = 50;

    int32_t hpRecoveRate = kBaseHpRecoveRate;
    int32_t criticalRate = 0;
    int32_t meleeAttackRate = 0;
    int32_t skillAttackRate = 0;
    int32_t defenceRate = 0;
    int32_t hpMaxRate = 0;
    int32_t getGoldRate = 0;
    int32_t kockbackRate = 0;
    int32_t manaRecoverRate = 0;
    int32_t manaMaxRate = 0;
    int32_t chanceManaRecover = 0;
    int32_t rateManaRecover = 0;
    int32_t chanceDropGem = 0;
    int32_t chanceProtect = 0;
    int32_t chanceAirSkill = 0;
    int32_t chanceAddSkill = 0;
    int32_t numAddSkill = 0;
    int32_t chanceHPRecover = 0;
    int32_t rateHPRecover = 0;
    int32_t chanceManaPotionRecover = 0;
    int32_t chanceCriticalKnockback = 0;
    int32_t rateTreasureReward = 0;
    int32_t chanceExplosion = 0;
};

}  // namespace wk
