/*
 * Checks how a save file is matched to the store keys in use, and what happens to it when they
 * differ. SaveGoldWith writes a file with a chosen key set and closes it; the test then installs
 * the keys of the running build, opens the file again and calls CompareStoreKeys or
 * SettleStoreKeys. The results are Fresh, Same or Foreign, and settling a foreign file moves it
 * aside and leaves a new store in its place. Keys and store are both process-wide, so the order of
 * installing, opening and settling matters throughout.
 */
#include "data/store_key_fingerprint.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/encrypted_player_prefs.h"
#include "platform/core/log.h"
#include "store/protected_store_fixture.h"
#include "support/temp_folder.h"

namespace wk {
namespace {

const std::string kOtherPrivateKey = "AnotherBuildsKey0000";
// The same shape as the fixture's set, a 20-character private key and five keys of 8, so
// InstallKeys accepts it and only the values differ.
const std::vector<std::string> kOtherKeys = {"A1111111", "A2222222", "A3333333", "A4444444", "A5555555"};

class StoreKeyFingerprintTest : public test::ProtectedStoreTest {
protected:
    std::string StorePath() const { return folder_.File("prefs.sqlite"); }
    void OpenStore() { PlayerPrefs::Install(PreferencesStore::Open(StorePath())); }
    // Writes gold with one key set and closes the file, as a run of that build would.
    void SaveGoldWith(const std::string& privateKey, const std::vector<std::string>& keys, bool marked = true) {
        // These keys stay installed afterwards, so a test that plays another build has to install
        // its own again before it opens the file.
        ASSERT_TRUE(EncryptedPlayerPrefs::InstallKeys(privateKey, keys));
        OpenStore();
        EncryptedPlayerPrefs::SetLong("gold", 500);
        // Leaving the mark out gives a file that has check records but no fingerprint.
        if (marked) MarkStoreKeys();
        PlayerPrefs::Get().Commit();
        // Swapping in another store lets go of the file, so that the test can open it anew or find
        // it moved.
        PlayerPrefs::Install(PreferencesStore::OpenInMemory());
    }
    // Leaves out SQLite's -wal and -shm companions so that the count is one of saves. Directory
    // iteration has no fixed order, so callers must not rely on positions.
    std::vector<std::filesystem::path> Files() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
            if (entry.path().string().find("-wal") == std::string::npos &&
                entry.path().string().find("-shm") == std::string::npos)
                files.push_back(entry.path());
        return files;
    }

    test::TempFolder folder_;
};

TEST_F(StoreKeyFingerprintTest, FreshAndMatchingStoresAreMarkedQuietly) {
    OpenStore();
    LogCapture log;
    // The first call finds an empty store and records the fingerprint; the second, below, finds
    // that record and answers Same.
    EXPECT_EQ(SettleStoreKeys(), StoreKeysMatch::Fresh);
    const std::string fingerprint = Raw().GetString(kKeyFingerprintEntry);
    EXPECT_EQ(fingerprint.size(), 32u);
    // The entry lies readable in the save, so it must not contain the private key.
    EXPECT_EQ(fingerprint.find(test::kTestPrivateKey), std::string::npos);
    EXPECT_EQ(SettleStoreKeys(), StoreKeysMatch::Same);
    EXPECT_TRUE(log.Lines().empty());

    ASSERT_TRUE(EncryptedPlayerPrefs::InstallKeys(kOtherPrivateKey, kOtherKeys));
    EXPECT_NE(EncryptedPlayerPrefs::KeysFingerprint(), fingerprint);
}

TEST_F(StoreKeyFingerprintTest, AStoreFromBeforeFingerprintsIsJudgedByItsCheckRecords) {
    SaveGoldWith(test::kTestPrivateKey, test::kTestKeys, /*marked=*/false);
    OpenStore();
    EXPECT_EQ(CompareStoreKeys(), StoreKeysMatch::Same);
    // Writes gold again in the same file with the other keys, so the only check record left to
    // judge by is one that the test keys cannot reproduce.
    SaveGoldWith(kOtherPrivateKey, kOtherKeys, /*marked=*/false);
    ASSERT_TRUE(EncryptedPlayerPrefs::InstallKeys(test::kTestPrivateKey, test::kTestKeys));
    OpenStore();
    EXPECT_EQ(CompareStoreKeys(), StoreKeysMatch::Foreign);
}

TEST_F(StoreKeyFingerprintTest, ASaveWrittenWithOtherKeysIsKeptAsideWithOneLineNotWrittenOver) {
    SaveGoldWith(kOtherPrivateKey, kOtherKeys);
    ASSERT_TRUE(EncryptedPlayerPrefs::InstallKeys(test::kTestPrivateKey, test::kTestKeys));
    OpenStore();
    LogCapture log;
    EXPECT_EQ(SettleStoreKeys(), StoreKeysMatch::Foreign);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("was written with other store keys than this build's settings; it is kept as"));
    EXPECT_FALSE(Raw().HasKey("gold"));
    // The replacement must be backed by a file; an in-memory one would also lack gold but would
    // lose the player's progress at exit.
    EXPECT_TRUE(Raw().IsPersistent());

    const auto files = Files();
    ASSERT_EQ(files.size(), 2u);
    // With two files, the one not named prefs.sqlite is the one kept aside, whichever comes first.
    const auto aside = files[0].filename() == "prefs.sqlite" ? files[1] : files[0];
    EXPECT_NE(aside.filename().string().find("prefs.sqlite.other-keys-"), std::string::npos);
    // The old build's keys still read the kept file.
    ASSERT_TRUE(EncryptedPlayerPrefs::InstallKeys(kOtherPrivateKey, kOtherKeys));
    PlayerPrefs::Install(PreferencesStore::Open(aside.string()));
    EXPECT_EQ(EncryptedPlayerPrefs::ReadLong("gold"), 500);

    // Said once: the next start finds its own fresh store.
    ASSERT_TRUE(EncryptedPlayerPrefs::InstallKeys(test::kTestPrivateKey, test::kTestKeys));
    OpenStore();
    // Drops the line from the first settling, so that the check below sees what the second start
    // logs.
    log.Clear();
    EXPECT_EQ(SettleStoreKeys(), StoreKeysMatch::Same);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace wk
