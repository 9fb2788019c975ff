/*
 * Keeps the values in one in-memory map for the life of the process. The typed getters and setters
 * are thin wrappers over Read and Write, and the type used to store a value is part of finding it
 * again.
 */
#include "play/prefs_seam.h"

#include <map>
#include <variant>

namespace wk::Prefs {
namespace {
using Value = std::variant<int32_t, int64_t, float, std::string>;
// Built on first use, so calls during static initialisation work; std::less<> lets find take a
// string_view without building a string.
std::map<std::string, Value, std::less<>>& Values() {
    static std::map<std::string, Value, std::less<>> values;
    return values;
}
template <class T>
T Read(std::string_view key, T fallback) {
    auto it = Values().find(key);
    if (it == Values().end()) return fallback;
    // The held type must match exactly: after SetInt("gold", 5), GetLong("gold", 0) returns 0.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}
template <class T>
void Write(std::string_view key, T value) {
    Values().insert_or_assign(std::string(key), Value(std::move(value)));
}
}  // namespace

int32_t GetInt(std::string_view key, int32_t fallback) { return Read(key, fallback); }
void SetInt(std::string_view key, int32_t value) { Write(key, value); }
int64_t GetLong(std::string_view key, int64_t fallback) { return Read(key, fallback); }
void SetLong(std::string_view key, int64_t value) { Write(key, value); }
float GetFloat(std::string_view key, float fallback) { return Read(key, fallback); }
void SetFloat(std::string_view key, float value) { Write(key, value); }
std::string GetString(std::string_view key, std::string_view fallback) { return Read(key, std::string(fallback)); }
void SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }
bool HasKey(std::string_view key) { return Values().count(key) > 0; }
void Clear() { Values().clear(); }
}  // namespace wk::Prefs
