#pragma once
// The debug log: info, warning and error lines, with a capturing sink for tests.
#include <fmt/format.h>

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace wk {

enum class LogLevel { Debug, Info, Warning, Error, Off };

namespace Log {
// Writes one line at the given level when it passes the current threshold.
void Write(LogLevel level, std::string_view message);
// True when a line at this level would be written or captured; lines are formatted only then.
bool Wanted(LogLevel level);
// Lines below this level are dropped.
void SetLevel(LogLevel level);
LogLevel GetLevel();
// Parses "debug", "info", "warning", "error" or "off"; false when the text is none of them.
bool ParseLevel(std::string_view text, LogLevel& out);

// Formats into a line buffer with room of its own, so a short line costs no heap allocation.
template <class... A>
void Emit(LogLevel level, fmt::format_string<A...> f, A&&... a) {
    if (!Wanted(level)) return;
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), f, std::forward<A>(a)...);
    Write(level, std::string_view(line.data(), line.size()));
}
template <class... A>
void Debug(fmt::format_string<A...> f, A&&... a) {
    Emit(LogLevel::Debug, f, std::forward<A>(a)...);
}
template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) {
    Emit(LogLevel::Info, f, std::forward<A>(a)...);
}
template <class... A>
void Warning(fmt::format_string<A...> f, A&&... a) {
    Emit(LogLevel::Warning, f, std::forward<A>(a)...);
}
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) {
    Emit(LogLevel::Error, f, std::forward<A>(a)...);
}
}  // namespace Log

// While alive, collects every line written (whatever the threshold), so tests can read the log.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    // True when some captured line contains the text.
    bool Contains(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    friend void Log::Write(LogLevel, std::string_view);
    std::vector<std::string> lines_;
    LogCapture* previous_;
};

}  // namespace wk
