#pragma once
// The cloud saved game's blob: UTF-8 text "GPv2" and 80 values from the protected store, joined by ":".
// Reading is a plain function over bytes that checks every value before anything may be written.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wk {

struct CatalogueEntry;

inline constexpr std::string_view kCloudBlobTag = "GPv2";
// The tag and the 80 values.
inline constexpr int kCloudBlobFields = 81;

// What a blob may hold for values that later index tables.
struct CloudBlobLimits {
    int32_t attributeRows = 0;  // rows of the character table: attributes run 0 … rows - 1
};

// A blob's values, checked, in field order (fields 1 to 79), and the hero of field 80 (1 or 2).
struct CloudProgress {
    using Value = std::variant<int32_t, int64_t, float, std::string>;
    std::vector<std::pair<const CatalogueEntry*, Value>> values;
    int32_t selectCharacter = 1;
};

// A float as the shortest text that reads back as the same float, with "." and no grouping.
std::string CloudFloatText(float value);
// A finite float written with "." (or, by older writers, a single "," as the decimal mark); empty otherwise.
std::optional<float> ParseCloudFloat(std::string_view text);

// Builds the blob from the protected store; a value whose check fails travels as its fallback.
std::vector<uint8_t> BuildCloudBlob();
// Reads a blob: empty (and the reason in `why`) when the tag is wrong, fields are missing, a number does not
// parse, or a value is out of what the game can use. Never throws.
std::optional<CloudProgress> ParseCloudBlob(std::span<const uint8_t> bytes, const CloudBlobLimits& limits,
                                            std::string* why = nullptr);
// Writes the values to the protected store in field order, each with a fresh check record.
void ApplyCloudProgress(const CloudProgress& progress);

}  // namespace wk
