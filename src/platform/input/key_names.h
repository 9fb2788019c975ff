#pragma once
// The keys the game reads, by name: "Escape", "Back", "Tab", "Return", "Space", the arrows "Up" "Down" "Left"
// "Right", a controller's "PadA" .. "PadRightTrigger", "0".."9", "A".."Z", "F1".."F12".
#include <string>
#include <string_view>
#include <vector>

namespace wk::KeyNames {

// Every key name, in the order above.
const std::vector<std::string>& All();
// True for a name in the table (exact spelling).
bool IsKnown(std::string_view name);

}  // namespace wk::KeyNames
