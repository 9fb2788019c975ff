#include "app/prefs_request.h"

#include <cmath>

#include <fmt/format.h>

#include "data/encrypted_player_prefs.h"
#include "data/number_text.h"
#include "data/saved_state_catalogue.h"
#include "data/store_key_fingerprint.h"
#include "platform/core/quoted_excerpt.h"

namespace wk {
namespace {
using Action = PrefsRequest::Action;

// Returned as the error when no word is left once the folder options are out, so "prefs --assets
// DIR" alone also ends here.
constexpr std::string_view kUsage =
    "usage: wendelkin prefs list | get KEY [--kind int|long|float|string] | set KEY KIND VALUE | verify | "
    "raw list | raw get KEY | raw set KEY int|float|string VALUE | raw delete KEY; options: --data-dir DIR, --assets "
    "DIR";

ParsedPrefsRequest Refuse(std::string message) { return {std::nullopt, std::move(message)}; }

// A protected key names a value; the store's own records beside it are never written as values.
std::optional<std::string> ReservedKeyProblem(const std::string& key) {
    if (key.empty()) return std::string("the key is empty");
    // Writing these entries as ordinary values would overwrite the fingerprint or a check record.
    // Only `prefs set` asks this question; the raw commands can still reach such entries.
    if (key == kKeyFingerprintEntry) return fmt::format("{} is the store's own record", QuotedExcerpt(key));
    for (const std::string_view suffix : {EncryptedPlayerPrefs::kCheckSuffix, EncryptedPlayerPrefs::kUsedKeySuffix})
        if (key.ends_with(suffix))
            return fmt::format("{} ends in {}, which the store keeps for its own check records", QuotedExcerpt(key),
                               suffix);
    return std::nullopt;
}

// The value as a number, for a range check; `value` already fits its numeric kind.
double NumberOf(SavedKind kind, const std::string& value) {
    switch (kind) {
        case SavedKind::Int:
            return *ParseInt32(value);
        case SavedKind::Long:
            return static_cast<double>(*ParseInt64(value));
        case SavedKind::Float:
            return *ParseFiniteFloat(value);
        case SavedKind::String:
            break;
    }
    return 0;
}

// Only tests that the text parses; the request keeps the text itself. Any text fits String, the
// empty one included.
bool ValueFits(SavedKind kind, const std::string& value) {
    switch (kind) {
        case SavedKind::Int:
            return ParseInt32(value).has_value();
        case SavedKind::Long:
            return ParseInt64(value).has_value();
        case SavedKind::Float:
            return ParseFiniteFloat(value).has_value();
        case SavedKind::String:
            return true;
    }
    return false;
}

bool ParseRawKind(std::string_view name, PreferencesStore::Kind& kind) {
    SavedKind saved{};
    // Platform entries have no 64-bit type, so "long", a valid kind for protected values, is
    // refused here; `kind` is left untouched on failure.
    if (!ParseSavedKind(name, saved) || saved == SavedKind::Long) return false;
    using Raw = PreferencesStore::Kind;
    kind = saved == SavedKind::Int ? Raw::Int : saved == SavedKind::Float ? Raw::Float : Raw::String;
    return true;
}

ParsedPrefsRequest ParseProtected(const std::vector<std::string>& args) {
    const std::string& name = args[0];
    const auto count = args.size();
    if (name == "list" || name == "verify") {
        if (count != 1) return Refuse(fmt::format("prefs {}: unexpected argument {}", name, QuotedExcerpt(args[1])));
        return {PrefsRequest{.action = name == "list" ? Action::List : Action::Verify}, {}};
    }
    if (name == "get") {
        if (count != 2 && count != 4) return Refuse("prefs get: expected KEY [--kind KIND]");
        PrefsRequest request{.action = Action::Get, .key = args[1]};
        if (count == 4) {
            if (args[2] != "--kind")
                return Refuse(fmt::format("prefs get: unexpected argument {}", QuotedExcerpt(args[2])));
            if (!ParseSavedKind(args[3], request.kind))
                return Refuse(fmt::format("prefs get: unknown kind {}", QuotedExcerpt(args[3])));
        } else if (const CatalogueEntry* row = FindCatalogueEntry(request.key)) {
            request.kind = row->kind;
        } else {
            return Refuse(fmt::format("prefs get: {} is not a catalogue key; give --kind", QuotedExcerpt(request.key)));
        }
        return {request, {}};
    }
    if (name == "set") {
        if (count != 4) return Refuse("prefs set: expected KEY KIND VALUE");
        PrefsRequest request{.action = Action::Set, .key = args[1], .value = args[3]};
        if (auto refusal = ReservedKeyProblem(request.key)) return Refuse("prefs set: " + *refusal);
        if (!ParseSavedKind(args[2], request.kind))
            return Refuse(fmt::format("prefs set: unknown kind {}", QuotedExcerpt(args[2])));
        const CatalogueEntry* row = FindCatalogueEntry(request.key);
        if (row && row->kind != request.kind)
            return Refuse(fmt::format("prefs set: {} is kept as {}, not {}", QuotedExcerpt(request.key),
                                      SavedKindName(row->kind), SavedKindName(request.kind)));
        if (!ValueFits(request.kind, request.value))
            return Refuse(
                fmt::format("prefs set: bad {} value {}", SavedKindName(request.kind), QuotedExcerpt(request.value)));
        if (const ValueRange* range = CatalogueRange(request.key)) {
            const double number = NumberOf(request.kind, request.value);
            if (number < range->low || number > range->high)
                return Refuse(fmt::format("prefs set: {} holds {}, not {}", QuotedExcerpt(request.key),
                                          std::isinf(range->high) ? fmt::format("{} or more", range->low)
                                                                  : fmt::format("{} to {}", range->low, range->high),
                                          QuotedExcerpt(request.value)));
        }
        return {request, {}};
    }
    return Refuse(fmt::format("prefs: unknown subcommand {}", QuotedExcerpt(name)));
}

ParsedPrefsRequest ParseRaw(const std::vector<std::string>& args) {
    if (args.size() < 2) return Refuse("prefs raw: expected list, get, set or delete");
    const std::string& name = args[1];
    const auto count = args.size();
    if (name == "list") {
        if (count != 2) return Refuse(fmt::format("prefs raw list: unexpected argument {}", QuotedExcerpt(args[2])));
        return {PrefsRequest{.action = Action::RawList}, {}};
    }
    if (name == "get" || name == "delete") {
        if (count != 3) return Refuse(fmt::format("prefs raw {}: expected KEY", name));
        return {PrefsRequest{.action = name == "get" ? Action::RawGet : Action::RawDelete, .key = args[2]}, {}};
    }
    if (name == "set") {
        if (count != 5) return Refuse("prefs raw set: expected KEY int|float|string VALUE");
        PrefsRequest request{.action = Action::RawSet, .key = args[2], .value = args[4]};
        if (auto refusal = ReservedKeyProblem(request.key)) return Refuse("prefs raw set: " + *refusal);
        if (!ParseRawKind(args[3], request.rawKind))
            return Refuse(fmt::format("prefs raw set: unknown kind {}", QuotedExcerpt(args[3])));
        if (!ValueFits(AsSavedKind(request.rawKind), request.value))
            return Refuse(fmt::format("prefs raw set: bad {} value {}", args[3], QuotedExcerpt(request.value)));
        return {request, {}};
    }
    return Refuse(fmt::format("prefs raw: unknown subcommand {}", QuotedExcerpt(name)));
}

// Takes "--data-dir DIR" and "--assets DIR" out of the words, wherever they stand.
bool TakeFolders(std::vector<std::string>& words, PrefsRequest& folders, std::string& error) {
    std::vector<std::string> rest;
    for (std::size_t n = 0; n < words.size(); ++n) {
        // Points at the field the option fills, null for an ordinary word. Options are recognised
        // at any position, so a KEY or VALUE spelled like one is taken as an option; given twice,
        // the last folder wins.
        std::optional<std::string>* folder = words[n] == "--data-dir" ? &folders.dataDir
                                             : words[n] == "--assets" ? &folders.assetDir
                                                                      : nullptr;
        if (!folder) {
            rest.push_back(std::move(words[n]));
            continue;
        }
        // On failure some words have already been moved into `rest`, so the caller must drop
        // `words`, as ParsePrefsRequest does by returning.
        if (n + 1 == words.size()) {
            error = fmt::format("prefs: {} needs a folder", words[n]);
            return false;
        }
        *folder = std::move(words[++n]);
    }
    words = std::move(rest);
    return true;
}
}  // namespace

bool PrefsRequest::Writes() const {
    // A new Action that changes the store has to be added here by hand; the enum itself carries no
    // mark of it.
    return action == Action::Set || action == Action::RawSet || action == Action::RawDelete;
}

bool PrefsRequest::IsRaw() const {
    return action == Action::RawList || action == Action::RawGet || action == Action::RawSet ||
           action == Action::RawDelete;
}

ParsedPrefsRequest ParsePrefsRequest(const std::vector<std::string>& args) {
    std::vector<std::string> words = args;
    PrefsRequest folders;
    std::string error;
    if (!TakeFolders(words, folders, error)) return Refuse(std::move(error));
    if (words.empty()) return Refuse(std::string(kUsage));
    ParsedPrefsRequest parsed = words[0] == "raw" ? ParseRaw(words) : ParseProtected(words);
    if (parsed.request) {
        parsed.request->dataDir = std::move(folders.dataDir);
        parsed.request->assetDir = std::move(folders.assetDir);
    }
    return parsed;
}

SavedKind AsSavedKind(PreferencesStore::Kind kind) {
    return kind == PreferencesStore::Kind::Int     ? SavedKind::Int
           : kind == PreferencesStore::Kind::Float ? SavedKind::Float
                                                   : SavedKind::String;
}

}  // namespace wk
