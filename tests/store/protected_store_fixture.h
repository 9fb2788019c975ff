#pragma once
// Gives each test an empty in-memory process-wide store and a known set of store keys, and puts back
// whatever was installed before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/encrypted_player_prefs.h"
#include "platform/core/random.h"
#include "platform/store/preferences_store.h"

namespace wk::test {

inline const std::string kTestPrivateKey = "T3stPrivateKey0000aZ";
inline const std::vector<std::string> kTestKeys = {"K0000000", "K1111111", "K2222222", "K3333333", "K4444444"};

class ProtectedStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = PlayerPrefs::Release();
        PlayerPrefs::Install(PreferencesStore::OpenInMemory());
        ASSERT_TRUE(EncryptedPlayerPrefs::InstallKeys(kTestPrivateKey, kTestKeys));
        Random::InitState(20240611);
    }
    void TearDown() override {
        PlayerPrefs::Install(std::move(previous_));
        EncryptedPlayerPrefs::InstallKeys(kTestPrivateKey, kTestKeys);
    }
    static PreferencesStore& Raw() { return PlayerPrefs::Get(); }

private:
    std::unique_ptr<PreferencesStore> previous_;
};

}  // namespace wk::test
