#pragma once
// The saved values the play scene reads and writes, by key.
#include <cstdint>
#include <string>
#include <string_view>

namespace wk::Prefs {
int32_t GetInt(std::string_view key, int32_t fallback);
void SetInt(std::string_view key, int32_t value);
int64_t GetLong(std::string_view key, int64_t fallback);
void SetLong(std::string_view key, int64_t value);
float GetFloat(std::string_view key, float fallback);
void SetFloat(std::string_view key, float value);
std::string GetString(std::string_view key, std::string_view fallback);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
// Forgets every value (a fresh install; tests).
void Clear();
}  // namespace wk::Prefs
