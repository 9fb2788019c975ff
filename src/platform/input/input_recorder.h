#pragma once
// Writes what the Input applied each frame as an input script, so the recording replays exactly.
#include <memory>
#include <ostream>
#include <string>

#include "platform/core/engine.h"

namespace wk {

class Input;

class InputRecorder final : public EngineSystem {
public:
    // Records into a stream the caller keeps alive.
    InputRecorder(const Input& input, std::ostream& out);
    // Records into a stream it owns.
    InputRecorder(const Input& input, std::unique_ptr<std::ostream> owned);
    // Records into a new file; nullptr (with the reason in `error`) when it cannot be created.
    static std::unique_ptr<InputRecorder> ToFile(const Input& input, const std::string& path, std::string& error);

    // Writes this frame's applied events, one line each, and flushes them.
    void EndFrame() override;
    // Flushes and closes the recording; false when any of it could not be written (a full disk).
    bool Close();

private:
    const Input& input_;
    std::unique_ptr<std::ostream> owned_;
    std::ostream& out_;
};

}  // namespace wk
