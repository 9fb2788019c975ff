#include "app/prefs_command.h"

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "app/prefs_request.h"
#include "data/encrypted_player_prefs.h"
#include "data/number_text.h"
#include "data/saved_state_catalogue.h"
#include "data/store_key_fingerprint.h"
#include "data/store_keys_settings.h"
#include "platform/core/log.h"
#include "platform/store/preferences_store.h"

namespace wk {
namespace {
using Prefs = EncryptedPlayerPrefs;
using RawKind = PreferencesStore::Kind;
using Action = PrefsRequest::Action;

// The value when its check passes, as text.
std::optional<std::string> ReadProtected(std::string_view key, SavedKind kind) {
    switch (kind) {
        case SavedKind::Int:
            if (const auto value = Prefs::ReadInt(key)) return std::to_string(*value);
            break;
        case SavedKind::Long:
            if (const auto value = Prefs::ReadLong(key)) return std::to_string(*value);
            break;
        case SavedKind::Float:
            // fmt writes the shortest text that reads back as the same float: 0.1 stays "0.1",
            // where to_string would give "0.100000".
            if (const auto value = Prefs::ReadFloat(key)) return fmt::format("{}", *value);
            break;
        case SavedKind::String:
            return Prefs::ReadString(key);
    }
    return std::nullopt;
}

// `value` has been checked to fit the kind.
void WriteProtected(std::string_view key, SavedKind kind, const std::string& value) {
    switch (kind) {
        case SavedKind::Int:
            Prefs::SetInt(key, *ParseInt32(value));
            break;
        case SavedKind::Long:
            Prefs::SetLong(key, *ParseInt64(value));
            break;
        case SavedKind::Float:
            Prefs::SetFloat(key, *ParseFiniteFloat(value));
            break;
        case SavedKind::String:
            Prefs::SetString(key, value);
            break;
    }
}

std::string_view RawKindName(RawKind kind) { return SavedKindName(AsSavedKind(kind)); }

// The text as stored, with no check made; a string leaves the switch and is returned below.
std::string RawValueText(const PreferencesStore::Entry& entry) {
    switch (entry.kind) {
        case RawKind::Int:
            return std::to_string(entry.i);
        case RawKind::Float:
            return fmt::format("{}", entry.f);
        case RawKind::String:
            break;
    }
    return entry.s;
}

// Absent means that none of a key's three entries exists; Failed means that something is there but
// does not pass.
enum class Status { Ok, Failed, Absent };

constexpr std::string_view StatusName(Status status) {
    return status == Status::Ok ? "ok" : status == Status::Failed ? "FAILED" : "absent";
}

// What the command knows of one logical key: its kind, the value shown and whether its check passes.
struct Finding {
    SavedKind kind = SavedKind::Int;
    // The dash is shown when there is no value entry.
    std::string value = "-";
    Status status = Status::Absent;
};

class PrefsRun {
public:
    PrefsRun(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

    int Execute(const PrefsRequest& request) {
        switch (request.action) {
            case Action::List:
                return List();
            case Action::Get:
                return Get(request.key, request.kind);
            case Action::Set:
                // The value and the mark of the keys that wrote it go into the same commit. The
                // raw write below uses no keys and leaves no mark.
                return CommitWrite([&] {
                    WriteProtected(request.key, request.kind, request.value);
                    MarkStoreKeys();
                });
            case Action::Verify:
                return Verify();
            case Action::RawList:
                return RawList();
            case Action::RawGet:
                return RawGet(request.key);
            case Action::RawSet:
                return CommitWrite([&] { RawSet(request); });
            case Action::RawDelete:
                // Deletes just the named entry. If a value goes and its companions stay, the
                // logical key is then reported as failed, not absent.
                return CommitWrite([&] { Store().DeleteKey(request.key); });
        }
        return kPrefsUsageError;
    }

private:
    static PreferencesStore& Store() { return PlayerPrefs::Get(); }

    // The pointer leads into `raw_` and is good only until the next Snapshot.
    const PreferencesStore::Entry* RawEntry(std::string_view key) {
        const auto found = raw_.find(key);
        return found == raw_.end() ? nullptr : &found->second;
    }

    void Snapshot() {
        raw_.clear();
        for (auto& entry : Store().Entries()) raw_.emplace(entry.key, std::move(entry));
    }

    // Needs a fresh Snapshot, which tells what exists and supplies the raw text; the checked read
    // itself goes through Prefs. A key with only its check entry left gives Failed with "-".
    Finding Inspect(std::string_view key, SavedKind kind) {
        Finding finding{.kind = kind};
        const std::string name(key);
        const PreferencesStore::Entry* value = RawEntry(name);
        // All three must be missing for Absent, so a lone companion is still noticed.
        if (!value && !RawEntry(name + std::string(Prefs::kCheckSuffix)) &&
            !RawEntry(name + std::string(Prefs::kUsedKeySuffix)))
            return finding;
        if (auto checked = ReadProtected(key, kind)) {
            finding.value = std::move(*checked);
            finding.status = Status::Ok;
        } else {
            // The stored text is shown even though its check failed, so that the user can see what
            // is there.
            finding.value = value ? RawValueText(*value) : "-";
            finding.status = Status::Failed;
        }
        return finding;
    }

    // A key outside the catalogue has no known kind: the kinds its value entry could hold are tried in turn.
    Finding InspectUnknown(std::string_view key) {
        const PreferencesStore::Entry* value = RawEntry(key);
        std::vector<SavedKind> candidates{SavedKind::Int, SavedKind::Long, SavedKind::Float, SavedKind::String};
        if (value) {
            // The stored kind is tried first. An Int or String entry may also hold a Long, which
            // has no raw kind of its own; a Float entry can only be a Float. With no value entry,
            // all four kinds are tried.
            candidates = {AsSavedKind(value->kind)};
            if (value->kind != RawKind::Float) candidates.push_back(SavedKind::Long);
        }
        Finding first;
        for (const SavedKind kind : candidates) {
            Finding finding = Inspect(key, kind);
            if (finding.status == Status::Ok) return finding;
            // When no kind passes, the first candidate's finding is the one reported, so a stored
            // string that fails is listed as a string.
            if (kind == candidates.front()) first = finding;
        }
        return first;
    }

    // Logical keys that have any of their three entries in the store but are not in the catalogue.
    std::vector<std::string> KeysOutsideCatalogue() {
        std::set<std::string> keys;
        for (const auto& [name, entry] : raw_) {
            // This entry describes the whole store and belongs to no logical key.
            if (name == kKeyFingerprintEntry) continue;
            std::string_view key = name;
            for (const std::string_view suffix : {Prefs::kCheckSuffix, Prefs::kUsedKeySuffix})
                if (key.size() > suffix.size() && key.ends_with(suffix)) key.remove_suffix(suffix.size());
            if (!FindCatalogueEntry(key)) keys.emplace(key);
        }
        return {keys.begin(), keys.end()};
    }

    void PrintFinding(std::string_view key, const Finding& finding, std::string_view note) {
        out_ << key << '\t' << SavedKindName(finding.kind) << '\t' << finding.value << '\t'
             << StatusName(finding.status) << note << '\n';
    }

    // Prints catalogue keys even when they are absent, then the others. The code is success even
    // if some check fails; Verify is the action that signals that.
    int List() {
        Snapshot();
        for (const auto& row : SavedStateCatalogue()) PrintFinding(row.name, Inspect(row.name, row.kind), "");
        for (const auto& key : KeysOutsideCatalogue()) PrintFinding(key, InspectUnknown(key), "\tnot in catalogue");
        return kPrefsOk;
    }

    // An absent key and a failed check share one exit code; only the printed text tells them
    // apart.
    int Get(const std::string& key, SavedKind kind) {
        Snapshot();
        const Finding finding = Inspect(key, kind);
        if (finding.status == Status::Ok) {
            out_ << finding.value << '\n';
            return kPrefsOk;
        }
        out_ << key << ": " << (finding.status == Status::Absent ? "absent" : "check failed") << '\n';
        return kPrefsCheckFailed;
    }

    // Absent keys do not count as failures, so an empty store gives "ok".
    int Verify() {
        Snapshot();
        std::vector<std::string> failing;
        for (const auto& row : SavedStateCatalogue())
            if (Inspect(row.name, row.kind).status == Status::Failed) failing.emplace_back(row.name);
        for (const auto& key : KeysOutsideCatalogue())
            if (InspectUnknown(key).status == Status::Failed) failing.push_back(key);
        if (failing.empty()) {
            out_ << "ok\n";
            return kPrefsOk;
        }
        for (const auto& key : failing) out_ << key << '\n';
        return kPrefsCheckFailed;
    }

    // Needs no Snapshot, since nothing is looked up by name.
    int RawList() {
        for (const auto& entry : Store().Entries())
            out_ << entry.key << '\t' << RawKindName(entry.kind) << '\t' << RawValueText(entry) << '\n';
        return kPrefsOk;
    }

    int RawGet(const std::string& key) {
        Snapshot();
        const PreferencesStore::Entry* entry = RawEntry(key);
        if (!entry) {
            out_ << key << ": absent\n";
            return kPrefsCheckFailed;
        }
        out_ << RawKindName(entry->kind) << '\t' << RawValueText(*entry) << '\n';
        return kPrefsOk;
    }

    // The dereferences need text that fits the raw kind; it is not tested again here. Companion
    // entries are left untouched.
    static void RawSet(const PrefsRequest& request) {
        switch (request.rawKind) {
            case RawKind::Int:
                Store().SetInt(request.key, *ParseInt32(request.value));
                break;
            case RawKind::Float:
                Store().SetFloat(request.key, *ParseFiniteFloat(request.value));
                break;
            case RawKind::String:
                Store().SetString(request.key, request.value);
                break;
        }
    }

    // Runs a write and commits it; a store that could not be opened or written keeps nothing, which is a failure.
    // The store's own line about a failed write speaks to a running game (values kept in memory, retried), so
    // while the tool writes it is held back and the tool's one line says what failed.
    template <class Write>
    int CommitWrite(Write write) {
        const LogLevel level = Log::GetLevel();
        Log::SetLevel(LogLevel::Off);
        write();
        const bool committed = Store().Commit();
        Log::SetLevel(level);
        if (committed) return kPrefsOk;
        err_ << "prefs: "
             << (Store().IsPersistent() ? "the save " + Store().LastFailure()
                                        : "the save could not be opened for writing")
             << "; nothing was saved\n";
        return kPrefsCheckFailed;
    }

    std::ostream& out_;
    std::ostream& err_;
    // The store's entries by full name, as of the last Snapshot. The transparent comparison lets a
    // string_view be looked up without building a string.
    std::map<std::string, PreferencesStore::Entry, std::less<>> raw_;
};

// Puts the command's store in place of the process-wide one for as long as it runs.
class InstalledStore {
public:
    // The old store is taken out before the new one goes in, so it can be given back.
    explicit InstalledStore(std::unique_ptr<PreferencesStore> store) : previous_(PlayerPrefs::Release()) {
        PlayerPrefs::Install(std::move(store));
    }
    // Runs on each way out of RunPrefsCommand once the store is installed, including the early
    // return for foreign keys.
    ~InstalledStore() { PlayerPrefs::Install(std::move(previous_)); }
    InstalledStore(const InstalledStore&) = delete;
    InstalledStore& operator=(const InstalledStore&) = delete;

private:
    std::unique_ptr<PreferencesStore> previous_;
};

// An empty folder gives the bare file name, relative to the current folder, where joining would
// give "/settings.json" at the root.
std::string InFolder(const std::string& folder, std::string_view file) {
    return folder.empty() ? std::string(file) : folder + "/" + std::string(file);
}

// An unreadable file and a file without valid keys both give false, and the caller has one message
// for both.
bool InstallKeysFrom(const std::string& settingsPath) {
    std::ifstream file(settingsPath);
    if (!file) return false;
    std::stringstream text;
    text << file.rdbuf();
    return LoadStoreKeysFromSettings(text.str());
}
}  // namespace

// Bad arguments and missing keys return the usage code; an unreadable save, or one written with
// other keys, returns the check-failed code.
int RunPrefsCommand(const std::vector<std::string>& args, const std::string& dataDir, const std::string& assetDir,
                    std::ostream& out, std::ostream& err) {
    const ParsedPrefsRequest parsed = ParsePrefsRequest(args);
    if (!parsed.request) {
        err << parsed.error << '\n';
        return kPrefsUsageError;
    }
    const PrefsRequest& request = *parsed.request;
    // A folder named in the request wins over the one passed in by the caller.
    const std::string settingsPath = InFolder(request.assetDir.value_or(assetDir), "settings.json");
    // Raw requests neither test nor make checks, so they work without keys.
    if (!request.IsRaw() && !InstallKeysFrom(settingsPath)) {
        err << "prefs: no valid store keys in " << settingsPath << '\n';
        return kPrefsUsageError;
    }
    const std::string storePath = InFolder(request.dataDir.value_or(dataDir), "prefs.sqlite");
    // The tool never moves, repairs or replaces a save: what is wrong with it is reported instead, and a write
    // goes only into a save that reads.
    std::string problem;
    // Even a write opens the save read-only first, so a save that cannot be read stops the command
    // before Open is reached.
    std::unique_ptr<PreferencesStore> opened = PreferencesStore::OpenReadOnly(storePath, problem);
    if (!opened) {
        err << "prefs: cannot read the save " << storePath << ": " << problem << "; it was left as it is"
            << (request.Writes() ? " and nothing was written" : "") << '\n';
        return kPrefsCheckFailed;
    }
    if (request.Writes()) {
        // Closes the read-only store first; assigning directly would open the second one while the
        // first was still open.
        opened.reset();
        opened = PreferencesStore::Open(storePath);
    }
    // CompareStoreKeys takes no store as an argument, so the save has to be installed before it is
    // called. The guard lives until Execute has returned.
    const InstalledStore store(std::move(opened));
    if (!request.IsRaw() && CompareStoreKeys() == StoreKeysMatch::Foreign) {
        err << "prefs: the save " << storePath << " was written with other store keys than those in " << settingsPath
            << "; no check can pass" << (request.Writes() ? ", and nothing was written" : "") << '\n';
        return kPrefsCheckFailed;
    }
    return PrefsRun(out, err).Execute(request);
}

}  // namespace wk
