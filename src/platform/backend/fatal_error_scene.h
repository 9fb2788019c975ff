#pragma once
// The screen shown when a fault stops the program: what went wrong, and how to leave.
namespace wk {
inline constexpr const char* kFatalErrorScene = "FatalError";
void RegisterFatalErrorScene();
}  // namespace wk
