/*
 * Turns values of the protected store into one colon-joined text and back. BuildCloudBlob writes
 * the fields in the order of CloudSavedGameFields, while ParseCloudBlob finds each one by its
 * entry's cloudField, so that order and those positions must agree. Parsing only fills a
 * CloudProgress, and the store stays untouched until ApplyCloudProgress is called with it. The
 * selected character travels beside the other values because it is normalised instead of being
 * refused.
 */
#include "services/cloud_blob.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "data/encrypted_player_prefs.h"
#include "data/number_text.h"
#include "data/saved_state_catalogue.h"

namespace wk {
namespace {
using Prefs = EncryptedPlayerPrefs;

constexpr int32_t kArtifactCount = 20, kOldArtifactLength = 10, kMaxArtifactLevel = 10;
constexpr int32_t kLowestMonsterLevel = 1, kHighestMonsterLevel = 63;
constexpr int32_t kSorceress = 2, kKnight = 1;

// The catalogue keeps fallbacks as text, so each is parsed to the entry's kind before the lookup;
// a numeric fallback that does not parse counts as 0. Strings leave the switch and use the text as
// it is.
std::string ValueText(const CatalogueEntry& entry) {
    const std::string& fallback = entry.cloudFallback;
    switch (entry.kind) {
        case SavedKind::Int:
            return std::to_string(Prefs::GetInt(entry.name, ParseInt32(fallback).value_or(0)));
        case SavedKind::Long:
            return std::to_string(Prefs::GetLong(entry.name, ParseInt64(fallback).value_or(0)));
        case SavedKind::Float:
            return CloudFloatText(Prefs::GetFloat(entry.name, ParseCloudFloat(fallback).value_or(0.f)));
        case SavedKind::String:
            break;
    }
    return Prefs::GetString(entry.name, fallback);
}

// The alternative stored in the variant follows the entry's kind. OutOfRange and
// ApplyCloudProgress both rely on that, so a new kind needs its own case here and there. A string
// is accepted as it stands, even when empty; a number that does not parse gives an empty result.
std::optional<CloudProgress::Value> ParseValue(const CatalogueEntry& entry, std::string_view text) {
    switch (entry.kind) {
        case SavedKind::Int:
            if (auto v = ParseInt32(text)) return *v;
            return std::nullopt;
        case SavedKind::Long:
            if (auto v = ParseInt64(text)) return *v;
            return std::nullopt;
        case SavedKind::Float:
            if (auto v = ParseCloudFloat(text)) return *v;
            return std::nullopt;
        case SavedKind::String:
            break;
    }
    return std::string(text);
}

bool Named(const CatalogueEntry& entry, std::string_view name) { return entry.name == name; }

template <class Keys>
bool AnyNamed(const CatalogueEntry& entry, const Keys& keys) {
    return std::any_of(keys.begin(), keys.end(), [&](const auto& key) { return Named(entry, key.name); });
}

// Both ends are included, and a value that is not an int32_t counts as out of range.
bool InRange(const CloudProgress::Value& value, int32_t low, int32_t high) {
    const auto* v = std::get_if<int32_t>(&value);
    return v && *v >= low && *v <= high;
}

// Values that the game later uses as indices or counts must be ones it can use; empty when they are.
std::string OutOfRange(const CatalogueEntry& entry, const CloudProgress::Value& value, const CloudBlobLimits& limits) {
    // Both lengths are accepted, so "0100000000" passes and an 11-mark text does not. The get
    // requires this entry to be of the String kind.
    if (Named(entry, Saved::kArtifact.name)) {
        const auto& text = std::get<std::string>(value);
        const bool shape = (text.size() == kOldArtifactLength || text.size() == kArtifactCount) &&
                           text.find_first_not_of("01") == std::string::npos;
        return shape ? "" : "the artifact collection is not 10 or 20 marks of 0 and 1";
    }
    if (AnyNamed(entry, Saved::kCharArtifactSlots) && !InRange(value, 0, kArtifactCount))
        return "a worn artifact is not 0 to 20";
    if (AnyNamed(entry, Saved::kArtifactLevels) && !InRange(value, 0, kMaxArtifactLevel))
        return "an artifact level is not 0 to 10";
    // With 4 rows the accepted values are 0 to 3. With 0 rows the upper end is -1, so no attribute
    // passes and the blob is refused.
    if (AnyNamed(entry, Saved::kAttributes) && !InRange(value, 0, limits.attributeRows - 1))
        return "an attribute is past the character table";
    if (Named(entry, Saved::kMonLv.name) && !InRange(value, kLowestMonsterLevel, kHighestMonsterLevel))
        return "the monster level is not 1 to 63";
    return "";
}

// Empty fields are kept, so "a::b" gives "a", "" and "b" and later positions do not shift. There
// is at least one field even for empty text, which lets the caller use front(). The views point
// into the given text, which must outlive them.
std::vector<std::string_view> SplitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (size_t colon = text.find(':'); colon != std::string_view::npos; colon = text.find(':', start)) {
        fields.push_back(text.substr(start, colon - start));
        start = colon + 1;
    }
    fields.push_back(text.substr(start));
    return fields;
}

}  // namespace

// to_chars ignores the locale, so the decimal mark is "." on any device. The buffer is ample for
// the shortest form of a float, so the error code is not examined.
std::string CloudFloatText(float value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::optional<float> ParseCloudFloat(std::string_view text) {
    // Only a lone comma without a dot is taken as the decimal mark: "3,5" is read as 3.5, while
    // "1,234.5" goes to the parser unchanged.
    if (text.find('.') == std::string_view::npos && std::count(text.begin(), text.end(), ',') == 1) {
        std::string dotted(text);
        dotted[dotted.find(',')] = '.';
        return ParseFiniteFloat(dotted);
    }
    return ParseFiniteFloat(text);
}

std::vector<uint8_t> BuildCloudBlob() {
    std::string text(kCloudBlobTag);
    for (const CatalogueEntry* entry : CloudSavedGameFields()) text += ":" + ValueText(*entry);
    return {text.begin(), text.end()};
}

std::optional<CloudProgress> ParseCloudBlob(std::span<const uint8_t> bytes, const CloudBlobLimits& limits,
                                            std::string* why) {
    auto reject = [why](std::string reason) -> std::optional<CloudProgress> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    // The added ":0" supplies the last field when a blob stops after 79 values. The tag, 79 values
    // and the "0" make 81 fields, which passes the count below, and the "0" then selects kKnight.
    // A blob with all 80 values merely gains a surplus field that is not read. The text is a named
    // local because the fields are views into it.
    const std::string text = std::string(bytes.begin(), bytes.end()) + ":0";
    const std::vector<std::string_view> fields = SplitFields(text);
    if (fields.front() != kCloudBlobTag) return reject("the tag is not GPv2");
    // Counted before the ":0" that stands in for a missing hero field.
    if (fields.size() - 1 < static_cast<size_t>(kCloudBlobFields - 1)) return reject("fewer than 80 fields");

    CloudProgress progress;
    for (const CatalogueEntry* entry : CloudSavedGameFields()) {
        const std::string_view field = fields[static_cast<size_t>(entry->cloudField)];
        if (Named(*entry, Saved::kSelectCharacter.name)) {
            // Anything other than 2, including text that is not a number, becomes kKnight, so this
            // field cannot cause a refusal. It skips the values list and has its own member.
            progress.selectCharacter = ParseInt32(field) == kSorceress ? kSorceress : kKnight;
            continue;
        }
        auto value = ParseValue(*entry, field);
        if (!value) return reject(std::string(entry->name) + " is not a number");
        if (std::string problem = OutOfRange(*entry, *value, limits); !problem.empty()) return reject(problem);
        // A blob from a device that never started a run carries no state: it means a new run.
        if (Named(*entry, Saved::kGameState.name) && std::get<std::string>(*value).empty())
            value = std::string(Saved::kGameState.fallback);
        progress.values.emplace_back(entry, std::move(*value));
    }
    return progress;
}

// The held type picks the setter, so each key is stored with the kind its catalogue entry
// declares. The values were checked while parsing and are not checked again here.
void ApplyCloudProgress(const CloudProgress& progress) {
    for (const auto& [entry, value] : progress.values) {
        std::visit(
            [name = entry->name](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int32_t>)
                    Prefs::SetInt(name, v);
                else if constexpr (std::is_same_v<T, int64_t>)
                    Prefs::SetLong(name, v);
                else if constexpr (std::is_same_v<T, float>)
                    Prefs::SetFloat(name, v);
                else
                    Prefs::SetString(name, v);
            },
            value);
    }
    // Written separately because parsing kept this entry out of the values list.
    Saved::Set(Saved::kSelectCharacter, progress.selectCharacter);
}

}  // namespace wk
