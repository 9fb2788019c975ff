#pragma once
// What the phone (or desktop) offers the game: language, clock, vibration, web pages, screen, version.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace wk {

struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    auto operator<=>(const DateTime&) const = default;
};

namespace Device {
// The system language as a name such as "German", "SerboCroatian" or "ChineseTraditional": the override (the
// --lang option), else the environment (see LanguageFromEnvironment), else the first of SDL's preferred locales
// the game knows, else "English".
std::string SystemLanguage();
void SetLanguageOverride(std::string_view name);
// Maps a locale code such as "de_AT", "pt-BR" or "zh_Hant_TW" to a system language name.
std::string LanguageForLocale(std::string_view locale);
// The language of a locale when it names one the game has texts for; nothing for "C", "POSIX", Simplified
// Chinese or a language the game does not know.
std::optional<std::string> KnownLanguageForLocale(std::string_view locale);
// The language the environment asks for, in POSIX order: LANGUAGE (a colon-separated list), LC_ALL,
// LC_MESSAGES, LANG; the first that names a language the game knows. `getenv` reads a variable (nullptr: unset).
std::optional<std::string> LanguageFromEnvironment(const std::function<const char*(const char*)>& getenv);

// The local clock; with an override (the --clock option) the clock starts there and runs with real time.
DateTime Now();
void SetClockOverride(const DateTime& start);
// Parses "YYYY-MM-DD HH:MM"; nullopt when malformed.
std::optional<DateTime> ParseClock(std::string_view text);
// The clock as "YYYYMMDD-HHMMSS", for names of files made at a moment (screenshots, a damaged save moved aside).
std::string FileTimeStamp();

// Buzzes the phone, or rumbles the desktop's game controllers, through the vibrator the platform set; without
// one nothing moves. Counted for tests.
void Vibrate();
int vibrationCount();
// What Vibrate() drives: true when something moved. nullptr: nothing to drive.
void SetVibrator(std::function<bool()> vibrator);

// Whether the desktop has a program that opens web addresses (on Linux the desktop's opener, xdg-open, found
// on the PATH); other systems always have one.
bool HasUrlOpener();
// Opens a web address in the system browser (never through a shell); false when it could not, among others when
// there is no opener.
bool OpenURL(std::string_view url);
// Off in headless runs, so tests never start a browser.
void SetUrlOpeningAllowed(bool allowed);

// Hands a text to the platform's share sheet (desktop: the clipboard, to paste where the player likes); false,
// with a log line, when the platform refused. Off with URL opening in headless runs, where it only logs.
// Whether sharing puts the text on the clipboard (the desktop) rather than opening a share sheet.
bool SharesByClipboard();
bool Share(std::string_view title, std::string_view subject, std::string_view text);

void KeepScreenAwake(bool awake);

// Whether the developer keys work (the --developer option); off for players.
bool developerMode();
void SetDeveloperMode(bool on);

// The folder the player's save lives in (replays and screenshots go below it); "." until the host sets it.
const std::string& SaveFolder();
void SetSaveFolder(std::string folder);

// The program's version, and the package identifier from the settings.
std::string VersionText();
std::string PackageIdentifier();
}  // namespace Device

}  // namespace wk
