#pragma once
// A fault that stops the program cleanly: the message is logged, shown on screen, and the run ends.
#include <string>

namespace wk::FatalError {
// Records the fault; the first one raised is the one shown. The host ends the run after the frame.
void Raise(std::string message);
bool Raised();
const std::string& Message();
// Forgets the fault (tests).
void Reset();
}  // namespace wk::FatalError
