#include "app/command_line.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>
#include <system_error>

#include "platform/core/quoted_excerpt.h"
#include "platform/device/device.h"
#include "platform/ui/language_choice.h"
#include "platform/ui/localization.h"

#include "app/autopilot/autopilot.h"

namespace wk {
namespace {
constexpr std::string_view kTools[] = {"prefs", "csv-grid", "service", "simulate"};

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && p == end;
}

// "FILE@FRAME" or "FILE" (at the end of the run).
bool ParseFrameFile(std::string_view text, bool frameRequired, FrameFile& out) {
    const size_t at = text.rfind('@');
    if (at == std::string_view::npos) {
        out = {std::string(text), -1};
        return !frameRequired && !text.empty();
    }
    out.path = std::string(text.substr(0, at));
    return !out.path.empty() && ParseNumber(text.substr(at + 1), out.frame) && out.frame >= 0;
}

// Why the run could not write a file at `path`, checked before the run rather than found after it; nothing is
// created to find out.
std::optional<std::string> OutputPathProblem(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::is_directory(path, error)) return "is a folder";
    const fs::path parent = fs::path(path).parent_path().empty() ? fs::path(".") : fs::path(path).parent_path();
    if (!fs::is_directory(parent, error)) return "is in a folder that does not exist";
    const bool exists = fs::exists(path, error);
    if (access(exists ? path.c_str() : parent.c_str(), W_OK) != 0)
        return std::string(exists ? "cannot be written" : "is in a folder that cannot be written") + " (" +
               std::strerror(errno) + ")";
    return std::nullopt;
}

// The accepted language names, for the message that lists them.
std::string LanguageNames() {
    std::string names;
    for (const std::string_view name : Localization::kLanguages)
        names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

// What is wrong with the value of a text option, when the option can tell before the run.
std::optional<std::string> ValueProblem(const std::string& option, const std::string& value) {
    std::error_code error;
    if (option == "--script" && std::filesystem::is_directory(value, error))
        return "--script: " + QuotedExcerpt(value, kPathExcerptBytes) + " is a folder, not a script";
    if (option == "--record")
        if (const auto problem = OutputPathProblem(value))
            return "--record: " + QuotedExcerpt(value, kPathExcerptBytes) + " " + *problem;
    if (option == "--clock" && !Device::ParseClock(value))
        return "--clock needs a real date and time as \"YYYY-MM-DD HH:MM\", found " + QuotedExcerpt(value);
    // A column of the localisation table, or a system language name the game maps onto one.
    if (option == "--lang" &&
        std::find(Localization::kLanguages.begin(), Localization::kLanguages.end(), value) ==
            Localization::kLanguages.end() &&
        !Language::Lookup(value))
        return "--lang: unknown language " + QuotedExcerpt(value) + "; one of " + LanguageNames() +
               ", or a system name the game maps, such as SerboCroatian";
    return std::nullopt;
}

bool ParseSize(std::string_view text, int& w, int& h) {
    const size_t x = text.find('x');
    return x != std::string_view::npos && ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) &&
           w > 0 && h > 0;
}
}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    HostOptions& o = cl.options;
    auto fail = [&](std::string message) {
        cl.action = CommandLine::Action::Error;
        cl.error = std::move(message);
        return cl;
    };
    if (!args.empty()) {
        for (std::string_view tool : kTools) {
            if (args[0] == tool) {
                cl.action = CommandLine::Action::Tool;
                cl.tool = args[0];
                cl.toolArgs.assign(args.begin() + 1, args.end());
                return cl;
            }
        }
    }
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h")
            cl.action = CommandLine::Action::Help;
        else if (a == "--version")
            cl.action = CommandLine::Action::Version;
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--fullscreen")
            o.fullscreen = true;
        else if (a == "--print-state")
            o.printState = true;
        else if (a == "--replay") {
            if (!value(v)) return fail("--replay needs a replay file");
            o.replayPath = v;
        } else if (a == "--autopilot") {
            if (!value(v) || !AutopilotSkill::Named(v)) return fail("--autopilot needs novice, average or expert");
            cl.autopilot = v;
        } else if (a == "--player") {
            if (!value(v) || !AutopilotHabit::Named(v))
                return fail("--player needs stops, shopper, never-juggles or never-shops");
            cl.autopilotPlayer = v;
        } else if (a == "--frames") {
            int64_t n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0) return fail("--frames needs a whole number of frames");
            o.frames = n;
        } else if (a == "--seed") {
            uint32_t n = 0;
            if (!value(v) || !ParseNumber(v, n)) return fail("--seed needs a whole number from 0 to 4294967295");
            o.seed = n;
        } else if (a == "--screenshot" || a == "--dump-scene") {
            FrameFile f;
            const bool dump = a == "--dump-scene";
            if (!value(v) || !ParseFrameFile(v, dump, f))
                return fail(a + (dump ? " needs FILE@FRAME" : " needs FILE or FILE@FRAME"));
            if (const auto problem = OutputPathProblem(f.path))
                return fail(a + ": " + QuotedExcerpt(f.path, kPathExcerptBytes) + " " + *problem);
            (dump ? o.sceneDumps : o.screenshots).push_back(f);
        } else if (a == "--size") {
            if (!value(v) || !ParseSize(v, o.windowWidth, o.windowHeight))
                return fail("--size needs WIDTHxHEIGHT, e.g. 540x960");
        } else if (a == "--script" || a == "--record" || a == "--data-dir" || a == "--assets" || a == "--lang" ||
                   a == "--clock" || a == "--scene" || a == "--log-level") {
            std::string* target = a == "--script"     ? &o.scriptPath
                                  : a == "--record"   ? &o.recordPath
                                  : a == "--data-dir" ? &o.dataDir
                                  : a == "--assets"   ? &o.assetDir
                                  : a == "--lang"     ? &o.language
                                  : a == "--clock"    ? &o.clock
                                  : a == "--scene"    ? &o.scene
                                                      : &o.logLevel;
            if (!value(*target) || target->empty()) return fail(a + " needs a value");
            if (const auto problem = ValueProblem(a, *target)) return fail(*problem);
        } else {
            return fail("unknown option " + a + " (see --help)");
        }
    }
    return cl;
}

void PrintUsage(std::ostream& out) {
    out << "usage: wendelkin [options]\n"
           "       wendelkin prefs list|get|set|verify|raw ... [--data-dir DIR]\n"
           "       wendelkin csv-grid FILE [--json]\n"
           "       wendelkin simulate [--mode Story|Endless] [--runs N] [--seed S] [--skill novice|average|expert]\n"
           "                [--player stops|shopper|never-juggles|never-shops]\n"
           "                [--json FILE] [--minutes M] [--workers W] [--career K]\n"
           "       wendelkin service list [--data-dir DIR]\n"
           "options:\n"
           "  --headless               no window and no sound; frames of exactly 1/60 s\n"
           "  --frames N               stop after N frames (headless default: 600)\n"
           "  --seed N                 seed of the random generator\n"
           "  --script FILE            play an input script\n"
           "  --record FILE            write what the player did as an input script\n"
           "  --screenshot FILE[@F]    save a PNG at frame F (default: the last frame); repeatable\n"
           "  --dump-scene FILE@F      write the scene tree as JSON at frame F; repeatable\n"
           "  --print-state            print 'state DIGEST' of the scene and the store at exit\n"
           "  --replay FILE            play a replay back (its store, seed and input) and check how it ends\n"
           "  --autopilot SKILL        the autopilot plays (novice, average or expert), through input events only\n"
           "  --player HABIT           how the autopilot shops and fights (stops, shopper, never-juggles, never-shops)\n"
           "  --data-dir DIR           where saves live\n"
           "  --assets DIR             where the game's content lives\n"
           "  --lang NAME              use this language instead of the system's (e.g. German)\n"
           "  --clock \"YYYY-MM-DD HH:MM\" the device clock at start\n"
           "  --scene NAME             start in this scene\n"
           "  --size WxH               window size\n"
           "  --fullscreen             start in fullscreen (F11 or Alt+Enter toggles)\n"
           "  --log-level L            debug, info, warning, error or off\n"
           "  --help, --version\n";
}

}  // namespace wk
