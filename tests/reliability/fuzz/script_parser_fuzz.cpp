// Fuzz target: the input script parser on any bytes; what it reads writes back as lines it reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/input/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const wk::InputScript::Parsed parsed = wk::InputScript::Parse(text);
    if (parsed.error) {
        if (parsed.error->message.size() > 400) std::abort();
        return 0;
    }
    std::string written;
    for (const auto& event : parsed.events) written += wk::InputScript::FormatLine(event.frame, event.event) + "\n";
    const wk::InputScript::Parsed again = wk::InputScript::Parse(written);
    if (again.error || again.events.size() != parsed.events.size()) std::abort();
    return 0;
}
