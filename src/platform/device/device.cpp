#include "platform/device/device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>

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
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::replace(out.begin(), out.end(), '-', '_');
    return out;
}

DateTime FromTm(const std::tm& t) { return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec}; }
}  // namespace

std::string LanguageForLocale(std::string_view locale) {
    const std::string l = Lower(locale);
    const std::string lang = l.substr(0, l.find('_'));
    if (lang == "zh") {
        const bool traditional = l.find("hant") != std::string::npos || l.find("_tw") != std::string::npos ||
                                 l.find("_hk") != std::string::npos || l.find("_mo") != std::string::npos;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    for (const auto& [code, language] : kLocales)
        if (lang == code) return std::string(language);
    return "English";
}

std::string SystemLanguage() {
    if (!languageOverride.empty()) return languageOverride;
    std::string result = "English";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) {
            std::string code = locales[0].language;
            if (locales[0].country) code += std::string("_") + locales[0].country;
            result = LanguageForLocale(code);
        }
        SDL_free(locales);
    }
    return result;
}

void SetLanguageOverride(std::string_view name) { languageOverride = std::string(name); }

namespace {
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
    if (std::sscanf(s.c_str(), "%4d-%2d-%2d %2d:%2d%c", &d.year, &d.month, &d.day, &d.hour, &d.minute, &tail) != 5)
        return std::nullopt;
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
        t.tm_sec = clockStart->second + static_cast<int>(Time::realtimeSinceStartup());
        t.tm_isdst = 0;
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
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

namespace {
constexpr int kVibrationMs = 40;
}

void Vibrate() {
    ++vibrations;
#ifdef __EMSCRIPTEN__
    if (urlsAllowed) WebBridge::Vibrate(kVibrationMs);
#endif
}
int vibrationCount() { return vibrations; }

void SetUrlOpeningAllowed(bool allowed) { urlsAllowed = allowed; }

namespace {
std::string& Folder() {
    static std::string folder = ".";
    return folder;
}
}  // namespace

const std::string& SaveFolder() { return Folder(); }
void SetSaveFolder(std::string folder) { Folder() = folder.empty() ? "." : std::move(folder); }

bool OpenURL(std::string_view url) {
    const bool web = url.starts_with("https://") || url.starts_with("http://");
    if (!web) {
        Log::Warning("refused to open a non-web address");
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

std::string VersionText() { return Settings::String("version", "0.0.0"); }
std::string PackageIdentifier() { return Settings::String("packageIdentifier"); }
}  // namespace wk::Device
