/*
 * Tests typed preferences that carry a check record. A value lies under its own key, with an MD5
 * digest under the suffix _encryption_check and the index of the secondary key that went into it
 * under _used_key. Prefs handles all three together, while Raw() reaches the same store directly,
 * which lets a test inspect or alter one entry alone. A read whose value and record disagree gives
 * the caller's default. The last test reopens a file to see what remains of uncommitted writes.
 */
#include "data/encrypted_player_prefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>

#include "platform/core/log.h"
#include "store/protected_store_fixture.h"
#include "support/temp_folder.h"

namespace wk {
namespace {
using Kind = PreferencesStore::Kind;
using Prefs = EncryptedPlayerPrefs;

class EncryptedPlayerPrefsTest : public test::ProtectedStoreTest {};

// Searches the entry list because the typed getters give their fallback both for a missing key and
// for another type. Here a missing key gives nullopt.
std::optional<Kind> RawKind(std::string_view key) {
    for (const auto& entry : PlayerPrefs::Get().Entries())
        if (entry.key == key) return entry.kind;
    return std::nullopt;
}

TEST(EncryptedPlayerPrefsMd5, GivesLowercaseHexOfTheDigest) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"K\xC3\xB6nig", "7abe55da0fbf3297919b4880686dae8d"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(Prefs::Md5(text), digest) << text;
}

TEST_F(EncryptedPlayerPrefsTest, EveryKindRoundTripsWithItsCheckRecordLayout) {
    struct Case {
        std::string_view key;
        std::function<void()> write;
        std::function<bool()> readsBack;
        Kind rawKind;
        std::string checkText;  // without the key index part, see below
    };
    // The smallest 64-bit value does not fit the store's 32-bit integers, so longs are kept as
    // decimal text, as the expected Kind::String shows.
    constexpr int64_t kBig = std::numeric_limits<int64_t>::min();
    const Case cases[] = {
        {"i", [] { Prefs::SetInt("i", -2147483647 - 1); }, [] { return Prefs::GetInt("i", 1) == -2147483647 - 1; },
         Kind::Int, "-2147483648"},
        {"l", [] { Prefs::SetLong("l", kBig); }, [] { return Prefs::GetLong("l", 1) == kBig; }, Kind::String,
         "-9223372036854775808"},
        {"f", [] { Prefs::SetFloat("f", 1234.5678f); }, [] { return Prefs::GetFloat("f", 1.f) == 1234.5678f; },
         Kind::Float, "1234567"},
        {"s", [] { Prefs::SetString("s", "K\xC3\xB6nig"); },
         [] { return Prefs::GetString("s", "x") == "K\xC3\xB6nig"; }, Kind::String, "K\xC3\xB6nig"},
        {"e", [] { Prefs::SetString("e", ""); }, [] { return Prefs::GetString("e", "x").empty(); }, Kind::String, ""},
    };
    // Matched to cases by position, so a new case needs its type name at the same place here.
    const std::string_view typeNames[] = {"int", "long", "float", "string", "string"};
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(std::string(c.key));
        c.write();
        EXPECT_TRUE(c.readsBack());
        EXPECT_EQ(RawKind(c.key), c.rawKind);
        // The index can change with each write, so it is read back instead of predicted. The
        // fallback -1 makes a missing entry fail the range check, which also guards the lookup in
        // kTestKeys.
        const int32_t index = Raw().GetInt(std::string(c.key) + "_used_key", -1);
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 5);
        // The digest input is type, private key, secondary key and value text joined by '_'. For
        // the float 1234.5678 the value text is 1234567, its whole thousandths rounded down.
        const std::string checkText = std::string(typeNames[n]) + "_" + test::kTestPrivateKey + "_" +
                                      test::kTestKeys[static_cast<std::size_t>(index)] + "_" + c.checkText;
        EXPECT_EQ(Raw().GetString(std::string(c.key) + "_encryption_check"), Prefs::Md5(checkText));
    }
}

TEST_F(EncryptedPlayerPrefsTest, RewritingTheSameValueDrawsFreshKeysAndStillReads) {
    std::set<std::string> digests;
    for (int write = 0; write < 20; ++write) {
        Prefs::SetInt("gem", 12);
        digests.insert(Raw().GetString("gem_encryption_check"));
        ASSERT_EQ(Prefs::GetInt("gem"), 12);
    }
    // Value and private key stay the same, so a second digest can only come from another secondary
    // key. With an even draw among five keys, the chance of twenty writes all landing on one is 1
    // in 5 to the power of 19.
    EXPECT_GT(digests.size(), 1u);
}

TEST_F(EncryptedPlayerPrefsTest, TamperedRecordsReadAsTheDefault) {
    struct Case {
        const char* what;
        std::function<void()> tamper;
        std::function<bool()> readsDefault;
    };
    const Case cases[] = {
        {"never written", [] {}, [] { return Prefs::GetInt("k", -7) == -7 && Prefs::GetString("k", "d") == "d"; }},
        {"value edited",
         [] {
             Prefs::SetInt("k", 5);
             Raw().SetInt("k", 6);
         },
         [] { return Prefs::GetInt("k", -7) == -7; }},
        {"check edited",
         [] {
             Prefs::SetInt("k", 5);
             // A well-formed digest, but its input holds neither of the installed keys.
             Raw().SetString("k_encryption_check", Prefs::Md5("int_guess_5"));
         },
         [] { return Prefs::GetInt("k", -7) == -7; }},
        {"check missing",
         [] {
             Prefs::SetInt("k", 5);
             Raw().DeleteKey("k_encryption_check");
         },
         [] { return Prefs::GetInt("k", -7) == -7; }},
        {"index above range",
         [] {
             Prefs::SetInt("k", 5);
             // Five keys give indexes 0 to 4, so 5 is the first one out of range.
             Raw().SetInt("k_used_key", 5);
         },
         [] { return Prefs::GetInt("k", -7) == -7; }},
        {"index below range",
         [] {
             Prefs::SetInt("k", 5);
             Raw().SetInt("k_used_key", -1);
         },
         [] { return Prefs::GetInt("k", -7) == -7; }},
        {"index moved",
         [] {
             Prefs::SetInt("k", 5);
             // The modulo keeps the index in range while moving it to another key, 4 becoming 0,
             // so this case fails on the digest and not on the range.
             Raw().SetInt("k_used_key", (Raw().GetInt("k_used_key") + 1) % 5);
         },
         [] { return Prefs::GetInt("k", -7) == -7; }},
        {"long read as int", [] { Prefs::SetLong("k", 5); }, [] { return Prefs::GetInt("k", -7) == -7; }},
        {"int read as long", [] { Prefs::SetInt("k", 5); }, [] { return Prefs::GetLong("k", -7) == -7; }},
        {"long text not a number",
         [] {
             // SaveEncryption makes the check record valid for this text, so only the number
             // parsing can turn the read down.
             Raw().SetString("k", "12x");
             Prefs::SaveEncryption("k", "long", "12x");
         },
         [] { return Prefs::GetLong("k", -7) == -7; }},
        {"long beyond 64 bits",
         [] {
             // One more than the largest int64_t, again with a valid record; a parser that wrapped
             // or clamped would return a number here.
             Raw().SetString("k", "9223372036854775808");
             Prefs::SaveEncryption("k", "long", "9223372036854775808");
         },
         [] { return Prefs::GetLong("k", -7) == -7; }},
        {"float moved a thousandth",
         [] {
             Prefs::SetFloat("k", 1.2341f);
             Raw().SetFloat("k", 1.2351f);
         },
         [] { return Prefs::GetFloat("k", -7.f) == -7.f; }},
        {"string edited",
         [] {
             Prefs::SetString("k", "Story");
             Raw().SetString("k", "Endless");
         },
         [] { return Prefs::GetString("k", "d") == "d"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share the key k, so entries left by one could decide the result of the next.
        Raw().DeleteAll();
        c.tamper();
        EXPECT_TRUE(c.readsDefault());
    }
}

TEST_F(EncryptedPlayerPrefsTest, AnIntegerEntryReadsAsLongWhenItsRecordSaysLong) {
    Raw().SetInt("gold", 750);
    // The entry is stored as an Int, yet GetLong accepts it because the record was made with the
    // type name long. An int written by SetInt is refused by GetLong, since its record says int.
    Prefs::SaveEncryption("gold", "long", "750");
    EXPECT_EQ(Prefs::GetLong("gold", -1), 750);
}

TEST_F(EncryptedPlayerPrefsTest, FloatsInTheSameThousandthShareOneCheckText) {
    Prefs::SetFloat("distance", 1.2341f);
    Raw().SetFloat("distance", 1.2349f);
    EXPECT_EQ(Prefs::GetFloat("distance", -1.f), 1.2349f);

    // The text is the value times 1000 in float precision, rounded down. -0.0004 becomes -0.4 and
    // then -1; 123456.789 becomes 123456792 because floats of that size are 8 apart; the largest
    // float overflows to infinity.
    const std::pair<float, std::string_view> texts[] = {
        {0.f, "0"},
        {-0.f, "0"},
        {1.5f, "1500"},
        {-0.0004f, "-1"},
        {123456.789f, "123456792"},
        {1e30f, "999999994495727286427992885035008"},
        {std::numeric_limits<float>::max(), "inf"},
        {-std::numeric_limits<float>::max(), "-inf"},
    };
    for (const auto& [value, text] : texts) EXPECT_EQ(Prefs::FloatValueText(value), text) << value;
}

TEST_F(EncryptedPlayerPrefsTest, ValueAndCheckCopiedToAnotherKeyPass) {
    Prefs::SetLong("goldAmount", 123456789012);
    for (const char* suffix : {"", "_encryption_check", "_used_key"}) {
        const std::string from = std::string("goldAmount") + suffix;
        const std::string to = std::string("gold") + suffix;
        // The key name is not part of the digest input, so a record stays valid under another name
        // when its three entries move together. The index is an Int entry and the other two are
        // strings, hence the two ways of copying.
        if (suffix == std::string_view("_used_key"))
            Raw().SetInt(to, Raw().GetInt(from));
        else
            Raw().SetString(to, Raw().GetString(from));
    }
    EXPECT_EQ(Prefs::GetLong("gold"), 123456789012);
}

TEST_F(EncryptedPlayerPrefsTest, HasKeyIgnoresTheCheckAndDeleteKeyRemovesAllThreeEntries) {
    Prefs::SetInt("gem", 3);
    Prefs::SetInt("key", 4);
    Raw().SetInt("gem", 99);
    EXPECT_TRUE(Prefs::HasKey("gem"));
    EXPECT_EQ(Prefs::GetInt("gem", -1), -1);
    EXPECT_FALSE(Prefs::HasKey("absent"));
    Prefs::DeleteKey("gem");
    std::vector<std::string> left;
    for (const auto& entry : Raw().Entries()) left.push_back(entry.key);
    EXPECT_EQ(left, (std::vector<std::string>{"key", "key_encryption_check", "key_used_key"}));
}

TEST_F(EncryptedPlayerPrefsTest, WithoutKeysReadsGiveDefaultsWritesAreRefusedAndOneErrorIsLogged) {
    Prefs::SetInt("gem", 3);
    Prefs::ForgetKeys();
    LogCapture log;
    EXPECT_FALSE(Prefs::KeysInstalled());
    EXPECT_EQ(Prefs::GetInt("gem", -1), -1);
    Prefs::SetInt("key", 4);
    Prefs::SetString("GameMode", "Endless");
    EXPECT_FALSE(Prefs::HasKey("key"));
    // The refused read and the two refused writes share a single log line.
    EXPECT_EQ(log.Lines().size(), 1u);
    ASSERT_TRUE(Prefs::InstallKeys(test::kTestPrivateKey, test::kTestKeys));
    EXPECT_EQ(Prefs::GetInt("gem", -1), 3);
}

TEST_F(EncryptedPlayerPrefsTest, MalformedKeysAreRejectedWithoutShowingThemAndTheOldOnesStay) {
    Prefs::SetInt("gem", 3);
    const std::vector<std::string>& good = test::kTestKeys;
    // The first three vary the private key: too short, one character longer than the third, and
    // one with a '-' in it. The others vary the list: four keys, six keys, a last key of 6
    // characters where the others have 8, and one ending in a two-byte UTF-8 letter.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"Short1", good},
        {"T3rkUlpgpwoCxp9278aN5", good},
        {"T3stPrivateKey0000a-", good},
        {test::kTestPrivateKey, {"K0000000", "K1111111", "K2222222", "K3333333"}},
        {test::kTestPrivateKey, {"K0000000", "K1111111", "K2222222", "K3333333", "K4444444", "K5555555"}},
        {test::kTestPrivateKey, {"K0000000", "K1111111", "K2222222", "K3333333", "K44444"}},
        {test::kTestPrivateKey, {"K0000000", "K1111111", "K2222222", "K3333333", "K444444\xC3\xA4"}},
    };
    for (const auto& [privateKey, keys] : cases) {
        LogCapture log;
        EXPECT_FALSE(Prefs::InstallKeys(privateKey, keys)) << privateKey;
        EXPECT_EQ(log.Lines().size(), 1u);
        // Looks for just the first characters, so a message quoting only part of the key would
        // fail too.
        EXPECT_FALSE(log.Contains(privateKey.substr(0, 6)));
        EXPECT_FALSE(log.Contains("K000"));
    }
    EXPECT_TRUE(Prefs::KeysInstalled());
    EXPECT_EQ(Prefs::GetInt("gem", -1), 3);
}

// A logical write is three platform entries; a cut after any of them must leave the last committed value.
TEST_F(EncryptedPlayerPrefsTest, AWriteCutBeforeItsCommitLeavesTheOldConsistentValue) {
    test::TempFolder folder;
    const std::string path = folder.File("prefs.sqlite");
    PlayerPrefs::Install(PreferencesStore::Open(path));
    Prefs::SetLong("gold", 500);
    PlayerPrefs::Get().Commit();

    Raw().SetString("gold", "900");  // the value entry of a new write, its check record not yet written
    PlayerPrefs::Install(PreferencesStore::Open(path));
    // Had the new value reached the file beside the old digest, this would give -1. Reading 500
    // shows that the lone write was dropped with its store.
    EXPECT_EQ(Prefs::GetLong("gold", -1), 500);

    Prefs::SetLong("gold", 900);  // a whole write, but the frame never commits
    // Drops the old store before the file is opened again. In the step above, the new store opens
    // while the old one is still installed.
    PlayerPrefs::Install(nullptr);
    PlayerPrefs::Install(PreferencesStore::Open(path));
    EXPECT_EQ(Prefs::GetLong("gold", -1), 500);
}

}  // namespace
}  // namespace wk
