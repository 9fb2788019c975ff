#pragma once
// Reads the protected store's secrets from the settings file's "store" object.
#include <string>

namespace wk {

// Installs "store": {"privateKey": ..., "keys": [five texts]} from the settings JSON; false, with one error
// line that never shows the secrets, when the text is not JSON or the object is missing or malformed.
bool LoadStoreKeysFromSettings(const std::string& settingsJsonText);

}  // namespace wk
