/*
 * Sends each line to the active capture, if there is one, and then to a coloured stderr logger
 * when its level reaches the threshold. Wanted answers the same question beforehand, so Emit can
 * skip the formatting; the two must be changed together. The threshold and the active capture are
 * shared by the whole program.
 */
#include "platform/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace wk {
namespace {
LogLevel threshold = LogLevel::Info;
LogCapture* activeCapture = nullptr;

spdlog::logger& Logger() {
    // Built on the first line written and kept, because spdlog registers the name and throws if it
    // is registered twice.
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = spdlog::stderr_color_st("wendelkin");
        l->set_pattern("[%L] %v");
        // Lets everything through, so that threshold alone decides what is dropped.
        l->set_level(spdlog::level::trace);
        return l;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
        case LogLevel::Off:
            break;
    }
    return spdlog::level::off;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // Comes before the threshold test, so a capture also sees lines that are never printed.
    if (activeCapture) activeCapture->lines_.emplace_back(message);
    if (level < threshold || level == LogLevel::Off) return;
    // The message goes in as an argument, so braces inside it are not read as a format.
    Logger().log(ToSpd(level), "{}", message);
}

bool Log::Wanted(LogLevel level) { return activeCapture || (level >= threshold && level != LogLevel::Off); }

void Log::SetLevel(LogLevel level) { threshold = level; }
LogLevel Log::GetLevel() { return threshold; }

// Matches the whole word in lower case; out keeps its value when nothing matches.
bool Log::ParseLevel(std::string_view text, LogLevel& out) {
    static constexpr std::pair<std::string_view, LogLevel> names[] = {{"debug", LogLevel::Debug},
                                                                      {"info", LogLevel::Info},
                                                                      {"warning", LogLevel::Warning},
                                                                      {"error", LogLevel::Error},
                                                                      {"off", LogLevel::Off}};
    for (const auto& [name, level] : names) {
        if (name == text) {
            out = level;
            return true;
        }
    }
    return false;
}

// Captures nest like a stack: the inner one takes all lines while it lives, and the outer one
// resumes afterwards. They must be destroyed in reverse order.
LogCapture::LogCapture() : previous_(activeCapture) { activeCapture = this; }
LogCapture::~LogCapture() { activeCapture = previous_; }

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& line : lines_)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace wk
