#pragma once
// What each of the twenty artifacts writes into the run's bonus record, the Endless ones by their level.
#include <array>
#include <cstdint>

#include "combat/artifact_ability.h"

namespace wk {

namespace ArtifactBonus {
// Writes artifact num's bonus at `level` into `ability` (an assignment, not an addition); 0 or any number
// outside 1…20 writes nothing.
void ApplyArtfact(ArtifactAbility& ability, int32_t num, int32_t level);
// Applies the worn artifacts to `ability` in slot order; `levels` are those of artifacts 11…20.
void ApplySlots(ArtifactAbility& ability, const std::array<int32_t, 3>& slots, const std::array<int32_t, 10>& levels);
}  // namespace ArtifactBonus

}  // namespace wk
