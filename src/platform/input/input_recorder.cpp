#include "platform/input/input_recorder.h"

#include <fstream>

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/input_script.h"

namespace wk {
namespace {
constexpr const char* kHeader = "# recorded input: FRAME EVENT ARGS, canvas pixels\n";
}  // namespace

InputRecorder::InputRecorder(const Input& input, std::ostream& out) : input_(input), out_(out) { out_ << kHeader; }

// Binds out_ to *owned_, not to the emptied parameter; owned_ must stay declared before out_,
// because members are initialised in declaration order.
InputRecorder::InputRecorder(const Input& input, std::unique_ptr<std::ostream> owned)
    : input_(input), owned_(std::move(owned)), out_(*owned_) {
    out_ << kHeader;
}

std::unique_ptr<InputRecorder> InputRecorder::ToFile(const Input& input, const std::string& path, std::string& error) {
    auto file = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
    if (!*file) {
        error = "cannot write " + path;
        return nullptr;
    }
    return std::make_unique<InputRecorder>(input, std::move(file));
}

void InputRecorder::EndFrame() {
    const auto& events = input_.applied();
    // Idle frames leave no line; the frame number of the next event carries the gap.
    if (events.empty()) return;
    for (const InputEvent& e : events) out_ << InputScript::FormatLine(Time::frameCount(), e) << '\n';
    out_.flush();
}

bool InputRecorder::Close() {
    out_.flush();
    if (auto* file = dynamic_cast<std::ofstream*>(owned_.get()); file && file->is_open()) file->close();
    return static_cast<bool>(out_);
}

}  // namespace wk
