#pragma once
// What a `wendelkin prefs` command line asks for, checked before anything touches the store.
#include <optional>
#include <string>
#include <vector>

#include "data/saved_key.h"
#include "platform/store/preferences_store.h"

namespace wk {

struct PrefsRequest {
    enum class Action { List, Get, Set, Verify, RawList, RawGet, RawSet, RawDelete };
    Action action = Action::List;
    std::string key{};
    SavedKind kind = SavedKind::Int;                               // get, set
    PreferencesStore::Kind rawKind = PreferencesStore::Kind::Int;  // raw set
    std::string value{};                                           // set, raw set: already known to fit the kind
    std::optional<std::string> dataDir{};                          // from "--data-dir DIR"
    std::optional<std::string> assetDir{};                         // from "--assets DIR"

    // True for the subcommands that work on platform entries and need no store keys.
    bool IsRaw() const;
    // True for the subcommands that change the store.
    bool Writes() const;
};

// Either a request or the one-line reason the arguments make none.
struct ParsedPrefsRequest {
    std::optional<PrefsRequest> request;
    std::string error;
};

// Parses the words after "prefs"; never throws.
ParsedPrefsRequest ParsePrefsRequest(const std::vector<std::string>& args);

// The protected kind whose values a platform entry type holds (text entries hold texts).
SavedKind AsSavedKind(PreferencesStore::Kind kind);

}  // namespace wk
