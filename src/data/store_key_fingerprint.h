#pragma once
// Which key set wrote the protected store. A build with other store keys would see every check fail and then
// write over the values; the recorded fingerprint lets it say so and keep the old file instead.
#include <string>
#include <string_view>

namespace wk {

// The platform entry that holds the fingerprint of the keys that wrote the store.
inline constexpr std::string_view kKeyFingerprintEntry = "store_keys_fingerprint";

enum class StoreKeysMatch {
    NoKeys,   // no keys are installed, so nothing can be compared
    Fresh,    // the store holds no protected values yet
    Same,     // written with the installed keys (by its fingerprint, or, in a store from before fingerprints,
              // because one of its check records passes)
    Foreign,  // written with other keys: no check can pass
};

// How the process-wide store's key set compares with the installed one; reads only.
StoreKeysMatch CompareStoreKeys();
// Records the installed keys' fingerprint in the process-wide store (no commit).
void MarkStoreKeys();

// At start, on the process-wide store: marks a fresh or matching store; a store written with other keys is
// reported in one error line, kept aside as <file>.other-keys-<time>, and a fresh store started in its place
// (a store that cannot be written is only emptied in memory). Returns what it found.
StoreKeysMatch SettleStoreKeys();

}  // namespace wk
