/*
 * Checks how store keys are read from the JSON text of the settings: bad text is refused with one
 * logged error, and good text installs its keys in the order given. The order is proved from the
 * outside, by writing a protected value and recomputing its check record from the key that the
 * store says it used. The fixture's TearDown installs the usual test keys again, so the keys
 * loaded here do not reach later tests.
 */
#include "data/store_keys_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "store/protected_store_fixture.h"

namespace wk {
namespace {

class StoreKeysSettingsTest : public test::ProtectedStoreTest {};

TEST_F(StoreKeysSettingsTest, MalformedSettingsAreRejectedWithOneErrorAndNoThrow) {
    // The rows go from text that is no JSON, through a store of the wrong type, to a single wrong
    // element and a list shorter than five keys.
    const char* cases[] = {
        "",
        "{ not json",
        "[1, 2]",
        R"({"version": "1"})",
        R"({"store": "x"})",
        R"({"store": {"privateKey": 5, "keys": []}})",
        R"({"store": {"privateKey": "AAAAAAAAAAAAAAAAAAAA", "keys": "BBBBBBBB"}})",
        R"({"store": {"privateKey": "AAAAAAAAAAAAAAAAAAAA", "keys": ["BBBBBBBB", 2, "BBBBBBBB", "BBBBBBBB", "BBBBBBBB"]}})",
        R"({"store": {"privateKey": "AAAAAAAAAAAAAAAAAAAA", "keys": ["BBBBBBBB", "BBBBBBBB"]}})",
    };
    for (const char* text : cases) {
        // A new capture for each row, so the count of one line belongs to that row alone.
        LogCapture log;
        EXPECT_FALSE(LoadStoreKeysFromSettings(text)) << text;
        EXPECT_EQ(log.Lines().size(), 1u) << text;
        // The private keys in the rows are runs of A, so this finds even a part of one quoted in
        // the error.
        EXPECT_FALSE(log.Contains("AAAA")) << text;
    }
}

TEST_F(StoreKeysSettingsTest, WellFormedSettingsInstallTheKeysInTheirOrder) {
    const char* text =
        R"({"version": "0.1.0", "store": {"privateKey": "AAAAAAAAAAAAAAAAAAAA",
            "keys": ["B0000000", "B1111111", "B2222222", "B3333333", "B4444444"]}})";
    ASSERT_TRUE(LoadStoreKeysFromSettings(text));
    EncryptedPlayerPrefs::SetInt("gem", 7);
    // The write may pick any of the five keys, so the test reads which one was used instead of
    // assuming it.
    const int32_t index = Raw().GetInt("gem_used_key");
    // Each key is B followed by its own index seven times, so the index rebuilds the key. For
    // index 2 the hashed text is int_AAAAAAAAAAAAAAAAAAAA_B2222222_7: kind, private key, chosen
    // key and value.
    const std::string expected =
        EncryptedPlayerPrefs::Md5("int_AAAAAAAAAAAAAAAAAAAA_B" + std::string(7, static_cast<char>('0' + index)) + "_7");
    EXPECT_EQ(Raw().GetString("gem_encryption_check"), expected);
}

TEST_F(StoreKeysSettingsTest, TheShippedSettingsHoldValidKeys) {
    std::ifstream file(std::string(WENDELKIN_SOURCE_DIR) + "/assets/settings.json");
    std::stringstream text;
    // A file that cannot be opened leaves the text empty, so a missing settings file fails the
    // test too.
    text << file.rdbuf();
    EXPECT_TRUE(LoadStoreKeysFromSettings(text.str()));
}

}  // namespace
}  // namespace wk
