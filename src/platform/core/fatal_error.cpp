/*
 * Keeps the first fault's text until Reset; later faults are logged but leave the kept message as
 * it was.
 */
#include "platform/core/fatal_error.h"

#include "platform/core/log.h"

namespace wk::FatalError {
namespace {
std::string message;
bool raised = false;
}  // namespace

void Raise(std::string text) {
    Log::Error("{}", text);
    if (raised) return;
    raised = true;
    message = std::move(text);
}

bool Raised() { return raised; }
const std::string& Message() { return message; }

void Reset() {
    raised = false;
    message.clear();
}
}  // namespace wk::FatalError
