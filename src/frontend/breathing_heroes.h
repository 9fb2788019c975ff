#pragma once
// The knight and the sorceress standing on the meadow, facing each other, breathing: the boot screen, the
// title screen and the ending page all show them.
namespace wk {

class Transform;

// Feet at `feetY`, `gap` either side of the middle, pictures `size` tall drawn at `depth`.
void BuildBreathingHeroes(Transform& parent, float gap, float feetY, float size, int depth);

}  // namespace wk
