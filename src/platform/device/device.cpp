#include "platform/device/device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#if defined(__linux__)
#include <unistd.h>
#endif

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/settings.h"
#ifdef __EMSCRIPTEN__
#include "platform/backend/web/web_bridge.h"
#endif

namespace wk::Device {
namespace {
std::string languageOverride;
std::optional<DateTime> clockStart;
int vibrations = 0;
bool urlsAllowed = true;
bool developer = false;

struct LocaleName {
    std::string_view code;
    std::string_view language;
};
// Language codes the game has texts for, plus Simplified Chinese, which the game shows in English.
constexpr LocaleName kLocales[] = {
    {"en", "English"},       {"de", "German"},        {"fr", "French"},        {"es", "Spanish"},
    {"it", "Italian"},       {"pt", "Portuguese"},    {"tr", "Turkish"},       {"hr", "SerboCroatian"},
    {"sr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sh", "SerboCroatian"}, {"ru", "Russian"},
    {"vi", "Vietnamese"},    {"ja", "Japanese"},      {"ko", "Korean"},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes. With the dash replaced below, "pt-BR" comes out as
    // "pt_br".
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::replace(out.begin(), out.end(), '-', '_');
    return out;
}

// std::tm counts years from 1900 and months from 0.
DateTime FromTm(const std::tm& t) { return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec}; }
}  // namespace

std::string LanguageForLocale(std::string_view locale) {
    const std::string l = Lower(locale);
    // Without an underscore find gives npos and substr keeps the whole text, so "de" and "de_at"
    // both yield "de".
    const std::string lang = l.substr(0, l.find('_'));
    if (lang == "zh") {
        // Chinese is split by script or region: "zh_Hant_TW" and "zh-HK" give the traditional
        // name, "zh_CN" the simplified one.
        const bool traditional = l.find("hant") != std::string::npos || l.find("_tw") != std::string::npos ||
                                 l.find("_hk") != std::string::npos || l.find("_mo") != std::string::npos;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const auto& [code, language] : kLocales)
        if (lang == code) return std::string(language);
    return "English";
}

std::optional<std::string> KnownLanguageForLocale(std::string_view locale) {
    // "de_AT.UTF-8@euro": the encoding and the modifier say nothing of the language.
    const std::string l = Lower(locale.substr(0, locale.find_first_of(".@")));
    if (l.empty() || l == "c" || l == "posix") return std::nullopt;
    const std::string language = LanguageForLocale(l);
    // English is a language of its own only when the locale says so; Simplified Chinese has no column.
    if (language == "ChineseSimplified" || (language == "English" && !l.starts_with("en"))) return std::nullopt;
    return language;
}

std::optional<std::string> LanguageFromEnvironment(const std::function<const char*(const char*)>& getenv) {
    // LANGUAGE is a list of preferences, "de:fr"; the others name one locale each.
    if (const char* list = getenv("LANGUAGE")) {
        std::string_view rest = list;
        while (!rest.empty()) {
            const size_t colon = rest.find(':');
            if (auto known = KnownLanguageForLocale(rest.substr(0, colon))) return known;
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = getenv(variable))
            if (auto known = KnownLanguageForLocale(value)) return known;
    return std::nullopt;
}

std::string SystemLanguage() {
    if (!languageOverride.empty()) return languageOverride;
    if (auto fromEnvironment = LanguageFromEnvironment([](const char* name) { return SDL_getenv(name); }))
        return *fromEnvironment;
    // Then the desktop's own list of preferences (SDL reads it from the system where there is one).
    std::string result = "English";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        for (const SDL_Locale* l = locales; l->language; ++l) {
            std::string code = l->language;
            if (l->country) code += std::string("_") + l->country;
            if (auto known = KnownLanguageForLocale(code)) {
                result = *known;
                break;
            }
        }
        SDL_free(locales);
    }
    return result;
}

void SetLanguageOverride(std::string_view name) { languageOverride = std::string(name); }

namespace {
// The month must be 1 to 12, as it indexes the table. 2000 and 2024 are leap years, 1900 is not.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}
}  // namespace

std::optional<DateTime> ParseClock(std::string_view text) {
    DateTime d;
    char tail = 0;
    const std::string s(text);
    // Exactly five conversions must succeed. The final %c catches anything after the minutes, so
    // "2024-02-29 12:30x" makes six and is refused, as is a trailing space.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d %2d:%2d%c", &d.year, &d.month, &d.day, &d.hour, &d.minute, &tail) != 5)
        return std::nullopt;
    // The month test comes before DaysInMonth, which relies on it. %2d also reads a sign, so an
    // hour of "-5" gets this far and the tests below zero are needed.
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > DaysInMonth(d.year, d.month) || d.hour > 23 ||
        d.minute > 59 || d.hour < 0 || d.minute < 0)
        return std::nullopt;
    return d;
}

void SetClockOverride(const DateTime& start) { clockStart = start; }

DateTime Now() {
    if (clockStart) {
        std::tm t{};
        t.tm_year = clockStart->year - 1900;
        t.tm_mon = clockStart->month - 1;
        t.tm_mday = clockStart->day;
        t.tm_hour = clockStart->hour;
        t.tm_min = clockStart->minute;
        // The seconds may run far past 59; timegm carries them over. A start of 23:59 with 75
        // seconds of real time gives 00:00:15 the next day.
        t.tm_sec = clockStart->second + static_cast<int>(Time::realtimeSinceStartup());
        t.tm_isdst = 0;
        // Converting to and from UTC keeps the machine's time zone and daylight saving from
        // shifting the chosen clock.
        const std::time_t when = timegm(&t);
        std::tm out{};
        gmtime_r(&when, &out);
        return FromTm(out);
    }
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return FromTm(local);
}

std::string FileTimeStamp() {
    const DateTime t = Now();
    // Zero padding fixes the width, so names sort by time: 5 March 2024, 07:09:02 gives
    // "20240305-070902".
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::function<bool()>& Vibrator() {
    static std::function<bool()> vibrator;
    return vibrator;
}

void Vibrate() {
    ++vibrations;
    if (Vibrator()) Vibrator()();
#ifdef __EMSCRIPTEN__
    constexpr int kVibrationMs = 40;
    if (urlsAllowed) WebBridge::Vibrate(kVibrationMs);
#endif
}
void SetVibrator(std::function<bool()> vibrator) { Vibrator() = std::move(vibrator); }
int vibrationCount() { return vibrations; }

void SetUrlOpeningAllowed(bool allowed) { urlsAllowed = allowed; }

namespace {
std::string& Folder() {
    // Built on first use, so it is ready even for calls made while other files' globals are being
    // initialised.
    static std::string folder = ".";
    return folder;
}
}  // namespace

const std::string& SaveFolder() { return Folder(); }
void SetSaveFolder(std::string folder) { Folder() = folder.empty() ? "." : std::move(folder); }

bool HasUrlOpener() {
#if defined(__linux__) && !defined(__ANDROID__)
    // SDL hands the address to xdg-open in a process it does not wait for, so a missing opener would pass for
    // success: look for it first, as the exec will, along the PATH.
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "";
    while (!dirs.empty()) {
        const size_t end = std::min(dirs.find(':'), dirs.size());
        const std::string_view dir = dirs.substr(0, end);
        if (!dir.empty() && access((std::string(dir) + "/xdg-open").c_str(), X_OK) == 0) return true;
        dirs.remove_prefix(std::min(end + 1, dirs.size()));
    }
    return false;
#else
    return true;
#endif
}

bool OpenURL(std::string_view url) {
    const bool web = url.starts_with("https://") || url.starts_with("http://");
    if (!web) {
        Log::Warning("refused to open a non-web address");
        return false;
    }
    if (!HasUrlOpener()) {
        Log::Warning("no program to open {} (xdg-open is not installed)", url);
        return false;
    }
    if (!urlsAllowed) {
        Log::Info("would open {}", url);
        return true;
    }
    const std::string owned(url);
    if (SDL_OpenURL(owned.c_str()) != 0) {
        Log::Warning("could not open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

bool SharesByClipboard() {
#if defined(__ANDROID__)
    return false;
#else
    return true;
#endif
}

bool Share(std::string_view title, std::string_view /*subject*/, std::string_view text) {
    if (!urlsAllowed) {
        Log::Info("would share {}", title);
        return true;
    }
    const std::string owned(text);
#ifdef __EMSCRIPTEN__
    // The browser's share sheet, or its clipboard where it has none.
    if (!WebBridge::Share(std::string(title), owned)) {
        Log::Warning("could not share {}: the browser can neither share nor copy", title);
        return false;
    }
    return true;
#endif
    if (SDL_SetClipboardText(owned.c_str()) != 0) {
        Log::Warning("could not share {}: {}", title, SDL_GetError());
        return false;
    }
    return true;
}

void KeepScreenAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool developerMode() { return developer; }
void SetDeveloperMode(bool on) { developer = on; }

// The build passes the version from the project line, the one place it is written.
std::string VersionText() { return WENDELKIN_VERSION; }
std::string PackageIdentifier() { return Settings::String("packageIdentifier"); }
}  // namespace wk::Device
