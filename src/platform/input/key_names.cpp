#include "platform/input/key_names.h"

#include <algorithm>

namespace wk::KeyNames {
namespace {
constexpr int kFunctionKeys = 12;

std::vector<std::string> Build() {
    std::vector<std::string> names = {"Escape", "Back", "Tab", "Return", "Space", "Up", "Down", "Left", "Right"};
    // A game controller's buttons, triggers and stick, as the controller backend names them.
    for (const char* pad :
         {"PadA", "PadB", "PadX", "PadY", "PadBack", "PadStart", "PadLeftShoulder", "PadRightShoulder", "PadUp",
          "PadDown", "PadLeft", "PadRight", "PadLeftTrigger", "PadRightTrigger"})
        names.emplace_back(pad);
    for (char c = '0'; c <= '9'; ++c) names.emplace_back(1, c);
    for (char c = 'A'; c <= 'Z'; ++c) names.emplace_back(1, c);
    for (int i = 1; i <= kFunctionKeys; ++i) names.push_back("F" + std::to_string(i));
    return names;
}
}  // namespace

const std::vector<std::string>& All() {
    static const std::vector<std::string> names = Build();
    return names;
}

bool IsKnown(std::string_view name) {
    const auto& names = All();
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace wk::KeyNames
