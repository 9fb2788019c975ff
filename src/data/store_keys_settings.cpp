/*
 * Takes the protected store's private key and key list out of the settings JSON and hands them to
 * EncryptedPlayerPrefs, stopping with one logged error at the first thing that has the wrong
 * shape.
 */
#include "data/store_keys_settings.h"

#include <nlohmann/json.hpp>

#include "data/encrypted_player_prefs.h"
#include "platform/core/log.h"

namespace wk {

bool LoadStoreKeysFromSettings(const std::string& settingsJsonText) {
    // With exceptions off, malformed text gives a discarded value, which the next test catches.
    const auto settings = nlohmann::json::parse(settingsJsonText, nullptr, /*allow_exceptions=*/false);
    if (settings.is_discarded() || !settings.is_object()) {
        Log::Error("Store keys: the settings are not a JSON object");
        return false;
    }
    const auto store = settings.find("store");
    if (store == settings.end() || !store->is_object()) {
        Log::Error("Store keys: the settings have no \"store\" object");
        return false;
    }
    const auto privateKey = store->find("privateKey");
    const auto keyList = store->find("keys");
    if (privateKey == store->end() || !privateKey->is_string() || keyList == store->end() || !keyList->is_array()) {
        Log::Error("Store keys: \"store\" needs a \"privateKey\" text and a \"keys\" list");
        return false;
    }
    // The whole list is collected before InstallKeys runs, so a bad entry returns false with
    // nothing installed. The number of keys is not checked here.
    std::vector<std::string> keys;
    for (const auto& key : *keyList) {
        if (!key.is_string()) {
            Log::Error("Store keys: every entry of \"keys\" must be a text");
            return false;
        }
        keys.push_back(key.get<std::string>());
    }
    return EncryptedPlayerPrefs::InstallKeys(privateKey->get_ref<const std::string&>(), keys);
}

}  // namespace wk
