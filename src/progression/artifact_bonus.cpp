/*
 * Turns artifact numbers into fields of an ArtifactAbility through two tables of member pointers,
 * one row per artifact. ApplySlots passes each slot's number to ApplyArtfact, which picks the
 * table by range and assigns the values. Fields that no worn artifact names keep their old values,
 * so a caller that wants the bonus of a removed artifact gone must pass in a record already reset.
 */
#include "progression/artifact_bonus.h"

#include <cstddef>

namespace wk {

namespace {
using A = ArtifactAbility;

// The Story set: one field each, a fixed value.
struct StoryBonus {
    int32_t A::*field;
    int32_t value;
};
// The position is the artifact's number less one, so the rows must not be reordered: artifact 1 is
// criticalRate, artifact 10 manaMaxRate.
constexpr std::array<StoryBonus, 10> kStory{{{&A::criticalRate, 20},
                                             {&A::hpRecoveRate, 100},
                                             {&A::meleeAttackRate, 30},
                                             {&A::skillAttackRate, 30},
                                             {&A::defenceRate, 30},
                                             {&A::hpMaxRate, 30},
                                             {&A::getGoldRate, 30},
                                             {&A::kockbackRate, 20},
                                             {&A::manaRecoverRate, 30},
                                             {&A::manaMaxRate, 30}}};

// The Endless set: one or two fields, each step × level + base; `second` is null for a single field.
struct EndlessBonus {
    int32_t A::*first;
    int32_t step1, base1;
    int32_t A::*second;
    int32_t step2, base2;
};
// The first row is artifact 11. At level 10 it gives chanceManaRecover 2 × 10 + 3 = 23 and
// rateManaRecover 2 × 10 + 8 = 28.
constexpr std::array<EndlessBonus, 10> kEndless{{{&A::chanceManaRecover, 2, 3, &A::rateManaRecover, 2, 8},
                                                 {&A::chanceDropGem, 3, 7, nullptr, 0, 0},
                                                 {&A::chanceProtect, 2, 3, nullptr, 0, 0},
                                                 {&A::chanceAirSkill, 2, 8, nullptr, 0, 0},
                                                 {&A::chanceAddSkill, 2, 8, nullptr, 0, 0},
                                                 {&A::chanceHPRecover, 2, 3, &A::rateHPRecover, 2, 8},
                                                 {&A::chanceManaPotionRecover, 3, 7, nullptr, 0, 0},
                                                 {&A::chanceCriticalKnockback, 4, 16, nullptr, 0, 0},
                                                 {&A::rateTreasureReward, 4, 16, nullptr, 0, 0},
                                                 {&A::chanceExplosion, 2, 13, nullptr, 0, 0}}};
// The chanceAddSkill row, the fifth of kEndless. It also sets numAddSkill, which step and base
// cannot express: level 4 gives 2, level 5 gives (5 + 1) / 2 = 3.
constexpr int32_t kDestroyer = 15;
constexpr int32_t kStoryLast = 10, kLast = 20;
}  // namespace

void ArtifactBonus::ApplyArtfact(ArtifactAbility& ability, int32_t num, int32_t level) {
    if (num >= 1 && num <= kStoryLast) {
        const StoryBonus& b = kStory[static_cast<std::size_t>(num - 1)];
        ability.*b.field = b.value;
    } else if (num > kStoryLast && num <= kLast) {
        const EndlessBonus& b = kEndless[static_cast<std::size_t>(num - kStoryLast - 1)];
        ability.*b.first = b.step1 * level + b.base1;
        if (b.second) ability.*b.second = b.step2 * level + b.base2;
        // The destroyer's extra strikes: the smallest whole number not below L / 2.
        if (num == kDestroyer) ability.numAddSkill = (level + 1) / 2;
    }
}

void ArtifactBonus::ApplySlots(ArtifactAbility& ability, const std::array<int32_t, 3>& slots,
                               const std::array<int32_t, 10>& levels) {
    // A number worn twice assigns the same values again and does not add up; an empty slot's 0
    // matches neither range.
    for (int32_t num : slots) {
        // Tested before the lookup because levels starts at artifact 11: artifact 13 reads
        // levels[2], while a Story number would give a negative index. Story bonuses ignore the
        // level, so 0 will do.
        const bool endless = num > kStoryLast && num <= kLast;
        ApplyArtfact(ability, num, endless ? levels[static_cast<std::size_t>(num - kStoryLast - 1)] : 0);
    }
}

}  // namespace wk
