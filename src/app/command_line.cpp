#include "app/command_line.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <system_error>

#include "platform/core/quoted_excerpt.h"
#include "platform/device/device.h"
#include "platform/ui/language_choice.h"
#include "platform/ui/localization.h"

#include "app/autopilot/autopilot.h"

namespace wk {
namespace {
// Each subcommand with its usage and what it does: the --help text, the subcommand's own --help and the man
// page are all written from this table.
struct ToolUsage {
    std::string_view name;
    std::string_view usage;  // what follows "wendelkin NAME"
    std::string_view about;
};
constexpr ToolUsage kTools[] = {
    {"prefs", "list|get KEY|set KEY KIND VALUE|verify|raw ... [--data-dir DIR]",
     "inspect and edit the save; reading never moves or repairs it, a save it cannot read gives exit code 1"},
    {"csv-grid", "FILE [--json]", "show how the game reads a table"},
    {"simulate",
     "[--mode Story|Endless] [--runs N] [--seed S] [--skill novice|average|expert] "
     "[--player stops|shopper|never-juggles|never-shops] [--json FILE] [--minutes M] [--workers W] [--career K]",
     "play many headless runs with the autopilot, one process a run on every core, and report how they went"},
    {"service", "list [--data-dir DIR]",
     "show what the local games service holds: best scores, achievements and saved games"},
};

bool AsksForHelp(const std::vector<std::string>& args) {
    return !args.empty() && (args[0] == "--help" || args[0] == "-h");
}

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12x" fails on p == end, though `out` already holds 12 by then. Empty text, a leading space or
// plus sign, and a value too large for T fail through ec.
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
        // Frame -1 stands for the end of the run.
        out = {std::string(text), -1};
        return !frameRequired && !text.empty();
    }
    out.path = std::string(text.substr(0, at));
    // A typed negative frame is refused, so "x.png@-1" cannot pass for the end-of-run mark.
    return !out.path.empty() && ParseNumber(text.substr(at + 1), out.frame) && out.frame >= 0;
}

// Why the run could not write a file at `path`, checked before the run rather than found after it; nothing is
// created to find out.
std::optional<std::string> OutputPathProblem(const std::string& path) {
    namespace fs = std::filesystem;
    // Passing an error code keeps these queries from throwing; a query that fails simply counts as
    // false.
    std::error_code error;
    if (fs::is_directory(path, error)) return "is a folder";
    // A bare name such as "shot.png" has an empty parent path, which means the current folder.
    const fs::path parent = fs::path(path).parent_path().empty() ? fs::path(".") : fs::path(path).parent_path();
    if (!fs::is_directory(parent, error)) return "is in a folder that does not exist";
    const bool exists = fs::exists(path, error);
    // A file that exists is tested itself, since it would be overwritten; a new one needs a folder
    // that can be written. access leaves the reason in errno for the message.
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
    // Only a folder is refused; a script that does not exist passes this check.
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
    // Options without a check of their own, such as --scene or --log-level, also end here.
    return std::nullopt;
}

// Splits at the first 'x': "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not wholly a number. `w` and `h` may already be changed when the answer is false.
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
        for (const ToolUsage& tool : kTools) {
            if (args[0] == tool.name) {
                cl.tool = args[0];
                cl.toolArgs.assign(args.begin() + 1, args.end());
                cl.action = AsksForHelp(cl.toolArgs) ? CommandLine::Action::ToolHelp : CommandLine::Action::Tool;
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
        else if (a == "--man")
            cl.action = CommandLine::Action::Manual;
        else if (a == "--version")
            cl.action = CommandLine::Action::Version;
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--fullscreen")
            o.fullscreen = true;
        else if (a == "--print-state")
            o.printState = true;
        else if (a == "--developer")
            o.developer = true;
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
    out << "usage: wendelkin [options]\n";
    for (const ToolUsage& tool : kTools) out << "       wendelkin " << tool.name << " " << tool.usage << "\n";
    out << "options:\n"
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
           "  --player HABIT           how the autopilot shops and fights (stops, shopper, never-juggles, "
           "never-shops)\n"
           "  --data-dir DIR           where saves live (default: ~/.local/share/Wendelkin/Wendelkin)\n"
           "  --assets DIR             where the game's content lives (default: $WENDELKIN_ASSETS, else the\n"
           "                           installed share/wendelkin)\n"
           "  --lang NAME              use this language instead of the system's (e.g. German)\n"
           "  --clock \"YYYY-MM-DD HH:MM\" the device clock at start\n"
           "  --scene NAME             start in this scene\n"
           "  --size WxH               window size\n"
           "  --fullscreen             start in fullscreen (F11 or Alt+Enter toggles)\n"
           "  --developer              turn on the developer keys (F1 gold, Tab artifact, number keys gear)\n"
           "  --log-level L            debug, info, warning, error or off\n"
           "  --help, --version, --man (this text as a manual page)\n"
           "subcommands (each answers --help):\n";
    for (const ToolUsage& tool : kTools) out << "  " << tool.name << "\n      " << tool.about << "\n";
    out << "controls:\n"
           "  mouse or touch           the finger: tap buttons, tap monsters in the air\n"
           "  arrows, Tab, D-pad       move the focus between buttons; Enter, Space or A presses, Escape or B goes\n"
           "                           back, Start pauses\n"
           "  in a run                 G or Y: Go/Stop, Q or LB: health potion, E or RB: mana potion,\n"
           "                           W or X: the skill, R or LT: the fireball, S or Back: the speed,\n"
           "                           F or RT: strike the nearest monster in the air, P or Start: pause\n"
           "  F11, Alt+Enter           fullscreen; F12 saves a screenshot under the save folder\n"
           "environment:\n"
           "  WENDELKIN_ASSETS         the content's folder when --assets is not given\n"
           "  LANGUAGE, LC_ALL, LC_MESSAGES, LANG\n"
           "                           the language, in this order: the first that names one of the game's\n"
           "                           thirteen languages wins, then the desktop's own list\n"
           "files:\n"
           "  ~/.local/share/Wendelkin/Wendelkin/prefs.sqlite\n"
           "                           the save (with --data-dir, DIR/prefs.sqlite); screenshots and replays\n"
           "                           go below the same folder\n";
}

namespace {
// Roff takes a leading dot or quote as a request and a backslash as an escape; a minus sign is "\-".
std::string Roff(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

void PrintManPage(std::ostream& out, std::string_view version) {
    std::ostringstream help;
    PrintUsage(help);
    out << ".TH WENDELKIN 6 \"\" \"wendelkin " << version << "\" \"Games\"\n"
        << ".SH NAME\nwendelkin \\- a one\\-thumb action game: walk the road, knock monsters into the air\n";
    // The help's layout: "usage:" lines, then headings ending in ':' at the margin, each with entries of a
    // name, two or more spaces and what it does, continued on lines indented past the names.
    std::istringstream lines(help.str());
    std::string line;
    bool synopsis = false;
    while (std::getline(lines, line)) {
        if (line.starts_with("usage: ") || (synopsis && line.starts_with("       "))) {
            if (!synopsis) out << ".SH SYNOPSIS\n";
            synopsis = true;
            const std::string_view rest = std::string_view(line).substr(line.find("wendelkin"));
            out << ".B " << Roff(rest.substr(0, rest.find(' '))) << "\n"
                << Roff(rest.find(' ') == std::string_view::npos ? "" : rest.substr(rest.find(' ') + 1)) << "\n.br\n";
            continue;
        }
        synopsis = false;
        if (!line.empty() && line[0] != ' ' && line.back() == ':') {
            out << ".SH " << Roff(Upper(line.substr(0, line.size() - 1))) << "\n";
            continue;
        }
        const size_t text = line.find_first_not_of(' ');
        if (text == std::string::npos) continue;
        const size_t gap = line.find("  ", text);
        if (text > 4) {
            out << Roff(line.substr(text)) << "\n";
            continue;
        }
        // A name alone on its line has its text on the lines below.
        out << ".TP\n.B " << Roff(line.substr(text, gap == std::string::npos ? std::string::npos : gap - text)) << "\n";
        if (gap == std::string::npos) continue;
        if (const size_t about = line.find_first_not_of(' ', gap); about != std::string::npos)
            out << Roff(line.substr(about)) << "\n";
    }
    out << ".SH SEE ALSO\nThe README and the licences in /usr/share/doc/wendelkin.\n";
}

bool PrintToolUsage(std::string_view tool, std::ostream& out) {
    for (const ToolUsage& entry : kTools) {
        if (entry.name != tool) continue;
        out << "usage: wendelkin " << entry.name << " " << entry.usage << "\n" << entry.about << "\n";
        return true;
    }
    return false;
}

}  // namespace wk
