/*
 * Checks how the device layer turns outside text into values the game can use: locales, clock
 * text, web addresses and JSON settings. Input that does not fit gives a default, an empty result
 * or a refusal. The language override and the settings are shared state that outlasts a call.
 */
#include <gtest/gtest.h>

#include "platform/device/device.h"
#include "platform/device/settings.h"

namespace wk {
TEST(Device, LocalesMapToTheGamesLanguageNames) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // Both separators are accepted, and a language without a name of its own here, such as Polish,
    // becomes English.
    const Case cases[] = {{"de_AT", "German"},
                          {"pt-BR", "Portuguese"},
                          {"hr", "SerboCroatian"},
                          {"sr_RS", "SerboCroatian"},
                          {"zh_TW", "ChineseTraditional"},
                          {"zh-Hant-HK", "ChineseTraditional"},
                          {"zh_CN", "ChineseSimplified"},
                          {"ko_KR", "Korean"},
                          {"pl_PL", "English"},
                          {"", "English"}};
    for (const auto& c : cases) EXPECT_EQ(Device::LanguageForLocale(c.locale), c.language) << c.locale;
    Device::SetLanguageOverride("Japanese");
    EXPECT_EQ(Device::SystemLanguage(), "Japanese");
    Device::SetLanguageOverride("");
}

TEST(Device, ClockTextParsesOrIsRejected) {
    const auto d = Device::ParseClock("2015-02-16 15:00");
    ASSERT_TRUE(d);
    EXPECT_EQ(*d, (DateTime{2015, 2, 16, 15, 0, 0}));
    // The whole text must match: a missing time, a month of 13 and a trailing letter are all
    // refused.
    for (const char* bad : {"2015-02-16", "2015-13-01 10:00", "2015-02-16 25:00", "yesterday", "2015-02-16 15:00x"})
        EXPECT_FALSE(Device::ParseClock(bad)) << bad;
}

TEST(Device, OnlyWebAddressesOpen) {
    // With opening switched off a web address still returns true, so the result tells whether the
    // address was accepted.
    Device::SetUrlOpeningAllowed(false);
    EXPECT_TRUE(Device::OpenURL("https://example.org/forum"));
    EXPECT_FALSE(Device::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(Device::OpenURL("; rm -rf /"));
}

TEST(Settings, DottedPathsAndListsReadWithFallbacks) {
    ASSERT_TRUE(Settings::LoadFromText(R"({"version":"1.2","store":{"keys":["a","b"],"bad":[1]}})"));
    EXPECT_EQ(Settings::String("version"), "1.2");
    EXPECT_EQ(Settings::String("store.missing", "x"), "x");
    EXPECT_EQ(Settings::StringList("store.keys"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(Settings::StringList("store.bad").empty());
    EXPECT_FALSE(Settings::LoadFromText("{not json"));
    // A failed load also drops the settings loaded before it, so the fallback comes back and not
    // 1.2.
    EXPECT_EQ(Settings::String("version", "none"), "none");
}
}  // namespace wk
