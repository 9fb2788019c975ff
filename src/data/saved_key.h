#pragma once
// A typed name for one key of the protected store: the type fixes which store operations read and write it,
// so a key can only ever be written and read in one kind.
#include <cstdint>
#include <string>
#include <string_view>

namespace wk {

enum class SavedKind { Int, Long, Float, String };

// What a reader passes as the fallback when the key is absent or fails its check.
enum class DefaultRule {
    Fixed,      // always `fallback`
    Current,    // the field's present value, so an absent key leaves it as it was; `fallback` is its start
    PerReader,  // differs between readers; `fallback` is the main menu's, the others are noted at the key
    PerMode,    // the field's present value, which starts at `fallback` in Story and higher in Endless
    ReadOnly,   // nothing writes the key, so every read leaves the field as it was
    WriteOnly,  // written, never read
};

template <class T>
struct SavedKey {
    std::string_view name;
    T fallback{};
    DefaultRule rule = DefaultRule::Fixed;
    int cloudField = 0;  // position in the cloud saved game (1-80), 0 when the key stays on the device
    T cloudFallback{};   // what the cloud saved game carries when the key is absent or fails its check
};
using IntKey = SavedKey<int32_t>;
using LongKey = SavedKey<int64_t>;
using FloatKey = SavedKey<float>;
using TextKey = SavedKey<std::string_view>;

// The kind each key type is read and written in.
constexpr SavedKind KindOf(const IntKey&) { return SavedKind::Int; }
constexpr SavedKind KindOf(const LongKey&) { return SavedKind::Long; }
constexpr SavedKind KindOf(const FloatKey&) { return SavedKind::Float; }
constexpr SavedKind KindOf(const TextKey&) { return SavedKind::String; }

// The kind's name in check records and on the command line: "int", "long", "float" or "string".
std::string_view SavedKindName(SavedKind kind);
// The kind a name stands for; false when the name is none of the four.
bool ParseSavedKind(std::string_view name, SavedKind& kind);

// Reads and writes through the protected store with the key's own kind.
namespace Saved {
int32_t Get(const IntKey& key, int32_t fallback);
int64_t Get(const LongKey& key, int64_t fallback);
float Get(const FloatKey& key, float fallback);
std::string Get(const TextKey& key, std::string_view fallback);
// The same, with the key's catalogue fallback.
template <class T>
auto Get(const SavedKey<T>& key) {
    return Get(key, key.fallback);
}

void Set(const IntKey& key, int32_t value);
// A 64-bit amount never narrows silently into a 32-bit key.
void Set(const IntKey& key, int64_t value) = delete;
void Set(const LongKey& key, int64_t value);
void Set(const FloatKey& key, float value);
void Set(const TextKey& key, std::string_view value);
}  // namespace Saved

}  // namespace wk
