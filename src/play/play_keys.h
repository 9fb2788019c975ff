/*
 * Gives each stored value one compile-time spelling, so code that reads and code that writes
 * through the same constant can't drift apart. The literal is the key itself: change it and
 * whatever was stored under the old text is no longer found. The lookup in play/prefs_seam.cpp
 * compares exactly, case included, and the casing here is mixed ("GameState", "distance",
 * "curscore").
 */
#pragma once
// Names of the saved values the play scene reads and writes.
#include <string_view>

namespace wk::keys {
inline constexpr std::string_view GameState = "GameState";
inline constexpr std::string_view GameMode = "GameMode";
inline constexpr std::string_view SelectCharacter = "SelectCharacter";
inline constexpr std::string_view Distance = "distance";
inline constexpr std::string_view MonLv = "monLv";
inline constexpr std::string_view Gold = "gold";
// A separate entry from "gold": keys match whole, so writing one leaves the other as it was.
inline constexpr std::string_view GoldAmount = "goldAmount";
inline constexpr std::string_view CurScore = "curscore";
inline constexpr std::string_view HighScore = "highscore";
inline constexpr std::string_view PlayTime = "playTime";
inline constexpr std::string_view DeathCount = "deathCount";
inline constexpr std::string_view MaxKill = "maxKill";
inline constexpr std::string_view KillTotal = "killTotal";
inline constexpr std::string_view SaveKingdom = "saveKingdom";
inline constexpr std::string_view GradeCount = "gradeCount";
inline constexpr std::string_view OptionButton = "optionButton";
inline constexpr std::string_view OptionVibrate = "optionVibrate";
inline constexpr std::string_view OptionWeather = "optionWeather";

inline constexpr std::string_view Str = "str";
inline constexpr std::string_view Dex = "dex";
// The capital is needed because `int` is a C++ keyword; only the stored text can be lower case.
inline constexpr std::string_view Int = "int";
inline constexpr std::string_view End = "end";
inline constexpr std::string_view Armor = "armor";
inline constexpr std::string_view Helmet = "helmet";
inline constexpr std::string_view Pants = "pants";
inline constexpr std::string_view Gloves = "gloves";
inline constexpr std::string_view Shield = "shield";
inline constexpr std::string_view Shoes = "shoes";
inline constexpr std::string_view Weapon = "weapon";
inline constexpr std::string_view Gem = "gem";
inline constexpr std::string_view Key = "key";
inline constexpr std::string_view HpPotion = "hpPotion";
inline constexpr std::string_view ManaPotion = "manaPotion";
inline constexpr std::string_view CurHp = "curHp";
inline constexpr std::string_view CurMp = "curMp";
inline constexpr std::string_view Speed = "speed";

// Case counts in these texts too: "Endless" compared with "endless" is unequal.
inline constexpr std::string_view kNewRun = "new";
inline constexpr std::string_view kContinueRun = "continue";
inline constexpr std::string_view kEndlessMode = "Endless";
}  // namespace wk::keys
