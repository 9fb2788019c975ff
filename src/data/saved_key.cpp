/*
 * Routes each typed key to the store call of its kind and translates kinds to and from their
 * names. The key's type picks the overload at compile time, so Get and Set need no runtime test of
 * the kind. Both name lookups scan the same table, which keeps the two directions in step.
 */
#include "data/saved_key.h"

#include <array>
#include <utility>

#include "data/encrypted_player_prefs.h"

namespace wk {
namespace {
constexpr std::array<std::pair<SavedKind, std::string_view>, 4> kKindNames{
    {{SavedKind::Int, "int"}, {SavedKind::Long, "long"}, {SavedKind::Float, "float"}, {SavedKind::String, "string"}}};
}  // namespace

std::string_view SavedKindName(SavedKind kind) {
    for (const auto& [each, name] : kKindNames)
        if (each == kind) return name;
    // Reached only for a value outside the four in the table; the result is then an empty view.
    return {};
}

bool ParseSavedKind(std::string_view name, SavedKind& kind) {
    for (const auto& [each, eachName] : kKindNames) {
        if (eachName == name) {
            kind = each;
            return true;
        }
    }
    // The caller's kind is left untouched here, so the result must be tested before kind is used.
    return false;
}

namespace Saved {
int32_t Get(const IntKey& key, int32_t fallback) { return EncryptedPlayerPrefs::GetInt(key.name, fallback); }
int64_t Get(const LongKey& key, int64_t fallback) { return EncryptedPlayerPrefs::GetLong(key.name, fallback); }
float Get(const FloatKey& key, float fallback) { return EncryptedPlayerPrefs::GetFloat(key.name, fallback); }
std::string Get(const TextKey& key, std::string_view fallback) {
    return EncryptedPlayerPrefs::GetString(key.name, fallback);
}

void Set(const IntKey& key, int32_t value) { EncryptedPlayerPrefs::SetInt(key.name, value); }
void Set(const LongKey& key, int64_t value) { EncryptedPlayerPrefs::SetLong(key.name, value); }
void Set(const FloatKey& key, float value) { EncryptedPlayerPrefs::SetFloat(key.name, value); }
void Set(const TextKey& key, std::string_view value) { EncryptedPlayerPrefs::SetString(key.name, value); }
}  // namespace Saved

}  // namespace wk
