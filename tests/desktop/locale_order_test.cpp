// The language comes from the environment in the POSIX order: LANGUAGE (a list), LC_ALL, LC_MESSAGES, LANG; the
// first that names one of the game's languages wins, and nothing known leaves the choice to the desktop's list.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "platform/device/device.h"

namespace wk::test {
namespace {

TEST(LocaleOrder, TheFirstVariableNamingAKnownLanguageWins) {
    const struct {
        std::map<std::string, std::string> environment;
        std::optional<std::string> language;
    } cases[] = {
        {{{"LC_ALL", "ru_RU.UTF-8"}}, "Russian"},
        {{{"LANGUAGE", "it"}, {"LANG", "en_US.UTF-8"}}, "Italian"},
        {{{"LC_ALL", "de"}, {"LANG", "fr_FR.UTF-8"}}, "German"},
        {{{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "ko_KR.UTF-8"}}, "Japanese"},
        {{{"LANG", "pt_BR.UTF-8"}}, "Portuguese"},
        // A list goes on to its next entry, past Simplified Chinese (which has no texts) and unknown languages.
        {{{"LANGUAGE", "zh_CN:xx:tr"}, {"LANG", "de_DE"}}, "Turkish"},
        {{{"LANGUAGE", "zh_TW"}}, "ChineseTraditional"},
        {{{"LANGUAGE", "sr@latin"}}, "SerboCroatian"},
        // "C" and "POSIX" say nothing of a language; an unknown one lets the next variable speak.
        {{{"LC_ALL", "C.UTF-8"}, {"LANG", "vi_VN"}}, "Vietnamese"},
        {{{"LC_ALL", "POSIX"}, {"LC_MESSAGES", "xx_YY"}, {"LANG", "es_ES@euro"}}, "Spanish"},
        {{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", ""}}, "English"},
        {{{"LANG", "C"}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto language = Device::LanguageFromEnvironment([&](const char* name) -> const char* {
            const auto it = c.environment.find(name);
            return it == c.environment.end() ? nullptr : it->second.c_str();
        });
        std::string described;
        for (const auto& [name, value] : c.environment) described += name + "=" + value + " ";
        EXPECT_EQ(language, c.language) << described;
    }
}

}  // namespace
}  // namespace wk::test
