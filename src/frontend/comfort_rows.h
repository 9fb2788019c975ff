#pragma once
// The comfort rows of the options panel: calm mode (on / off) and the text size (100, 125, 150 %). Each press
// stores the choice at once and applies it: calm is read where a blow lands, the text size relays every label.
namespace wk {

class OptionManager;
class Transform;

// Adds the two rows to the panel from `firstY` down, `rowStep` apart, lit in the manager's on and off colours.
void BuildComfortRows(Transform& panel, const OptionManager& options, float firstY, float rowStep);

}  // namespace wk
