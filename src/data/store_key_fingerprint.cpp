/*
 * Compares the process-wide preferences store with the installed keys at start, and keeps values
 * written under other keys from being overwritten. SettleStoreKeys drives the work: it takes the
 * verdict of CompareStoreKeys, deals with a Foreign store, and then has MarkStoreKeys record the
 * fingerprint before committing. The keys have to be installed first, because without a
 * fingerprint nothing is compared or marked.
 */
#include "data/store_key_fingerprint.h"

#include "data/encrypted_player_prefs.h"
#include "platform/core/log.h"
#include "platform/store/preferences_store.h"

namespace wk {
namespace {
using Prefs = EncryptedPlayerPrefs;

// Whether the key's check record passes for its value under any type it may have been written as.
bool AnyCheckPasses(const PreferencesStore& store, std::string_view key) {
    const std::string text = store.GetString(key);
    const std::string number = std::to_string(store.GetInt(key));
    // The check is tried under each type name, since the key alone does not tell which type wrote
    // it; "long" is tried with both the number and the text reading.
    return Prefs::CheckEncryption(key, "int", number) || Prefs::CheckEncryption(key, "long", number) ||
           Prefs::CheckEncryption(key, "long", text) || Prefs::CheckEncryption(key, "string", text) ||
           Prefs::CheckEncryption(key, "float", Prefs::FloatValueText(store.GetFloat(key)));
}

}  // namespace

StoreKeysMatch CompareStoreKeys() {
    const PreferencesStore& store = PlayerPrefs::Get();
    const std::string mine = Prefs::KeysFingerprint();
    // Has to come before the comparison below, which needs a real fingerprint on this side.
    if (mine.empty()) return StoreKeysMatch::NoKeys;
    if (store.HasKey(kKeyFingerprintEntry))
        return store.GetString(kKeyFingerprintEntry) == mine ? StoreKeysMatch::Same : StoreKeysMatch::Foreign;
    // A store from before fingerprints: its check records tell which keys wrote it.
    bool anyCheck = false;
    for (const auto& entry : store.Entries()) {
        const std::string_view name = entry.key;
        // A name that is only the suffix would leave an empty key, so it does not count as a check
        // record.
        if (!name.ends_with(Prefs::kCheckSuffix) || name.size() == Prefs::kCheckSuffix.size()) continue;
        anyCheck = true;
        const std::string_view key = name.substr(0, name.size() - Prefs::kCheckSuffix.size());
        // One passing record settles it, so single damaged values do not turn the store Foreign.
        if (AnyCheckPasses(store, key)) return StoreKeysMatch::Same;
    }
    return anyCheck ? StoreKeysMatch::Foreign : StoreKeysMatch::Fresh;
}

void MarkStoreKeys() {
    PreferencesStore& store = PlayerPrefs::Get();
    const std::string mine = Prefs::KeysFingerprint();
    if (!mine.empty() && store.GetString(kKeyFingerprintEntry) != mine) store.SetString(kKeyFingerprintEntry, mine);
}

StoreKeysMatch SettleStoreKeys() {
    PreferencesStore& store = PlayerPrefs::Get();
    const StoreKeysMatch match = CompareStoreKeys();
    if (match == StoreKeysMatch::NoKeys) return match;
    if (match == StoreKeysMatch::Foreign) {
        if (!store.IsPersistent()) {
            Log::Error(
                "Preferences store {} was written with other store keys than this build's settings; its values "
                "cannot be checked, so this run starts fresh and the file is left as it is",
                store.Path().empty() ? "(in memory)" : store.Path());
            // Returns without marking or committing, so only the values in memory are dropped.
            store.DeleteAll();
            return match;
        }
        const std::string aside = store.SetAside("other-keys");
        if (aside.empty()) {
            Log::Error(
                "Preferences store {} was written with other store keys than this build's settings and could not "
                "be moved aside; this run keeps nothing so the file is not written over",
                store.Path());
            PlayerPrefs::Install(PreferencesStore::OpenInMemory());
            return match;
        }
        Log::Error(
            "Preferences store {} was written with other store keys than this build's settings; it is kept as {} "
            "and a fresh store is started",
            store.Path(), aside);
    }
    // After a move aside this marks the fresh store, while match still reports Foreign to the
    // caller.
    MarkStoreKeys();
    PlayerPrefs::Get().Commit();
    return match;
}

}  // namespace wk
