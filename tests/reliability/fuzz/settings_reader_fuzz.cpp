// Fuzz target: the settings file and its store keys on any bytes; never a throw, and keys only of their shape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/encrypted_player_prefs.h"
#include "data/store_keys_settings.h"
#include "platform/core/log.h"
#include "platform/device/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    wk::Log::SetLevel(wk::LogLevel::Off);
    const std::string text(reinterpret_cast<const char*>(data), size);
    wk::Settings::LoadFromText(text);
    (void)wk::Settings::String("store.privateKey");
    (void)wk::Settings::StringList("store.keys");
    (void)wk::Settings::String("version");
    wk::EncryptedPlayerPrefs::ForgetKeys();
    if (wk::LoadStoreKeysFromSettings(text) && wk::EncryptedPlayerPrefs::KeysFingerprint().size() != 32) std::abort();
    return 0;
}
