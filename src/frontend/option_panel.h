#pragma once
// The rows of the options panel, the same in the menu and in play: music and effects volume, each a quieter and
// a louder button around its level, then weather, button layout and vibration, each a pair of buttons of which
// the chosen one is lit.
namespace wk {

class OptionManager;
class Transform;

// Adds the five rows to a panel (its frame is 600 x 760, the title on top, the close button at the bottom)
// and binds their buttons to `options`.
void BuildOptionRows(Transform& panel, OptionManager& options);

}  // namespace wk
