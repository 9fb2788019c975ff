#pragma once
// The rows of the options panel, the same in the menu and in play: music and effects volume, each a quieter and
// a louder button around its level, then weather, button layout and vibration, each a pair of buttons of which
// the chosen one is lit, then the comfort rows (comfort_rows.h).
#include <string_view>

namespace wk {

class OptionManager;
class Transform;

// Adds the rows to a panel (its frame is 600 x 1000, the title on top, the close button at the bottom) and
// binds their buttons to `options`.
void BuildOptionRows(Transform& panel, OptionManager& options);
// A row's icon and name, the name shrunk to end before `right`.
void OptionRowTitle(Transform& panel, std::string_view icon, std::string_view key, float y, float right);

}  // namespace wk
