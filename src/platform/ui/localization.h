#pragma once
// The texts of the game in every language: a table with a key column and one column per language, the
// current language, and lookups by key.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wk {

namespace Localization {
// The language columns every table has, in this order after "KEY".
inline constexpr std::array<std::string_view, 13> kLanguages{
    "English",  "German",  "French",     "Spanish",  "Italian", "Portuguese",        "Turkish",
    "Croatian", "Russian", "Vietnamese", "Japanese", "Korean",  "ChineseTraditional"};

// Loads a table in CSV (fields may be quoted, with "" for a quote and line breaks inside quotes): a header
// "KEY,<language>,…" then one row per key. Replaces what was loaded; false (and a log line) when the header
// has no "KEY" column. Keeps the current language when the table has it, else takes the first column.
bool Load(std::string_view csv);
// Loads "localization.csv" from the asset root.
bool LoadFromAssets();
// Forgets the table and the language.
void Clear();

// Sets the current language by column name and refreshes every Localize label; false (and a log line, the
// language kept) when the table has no such column.
bool SetLanguage(std::string_view language);
const std::string& language();
// The language columns of the loaded table.
const std::vector<std::string>& languages();

// The text of a key in the current language; a missing key (or an empty cell) shows the key itself.
std::string Get(std::string_view key);
// The same text as a view into the table (or of the key), valid until the table or language changes.
std::string_view Find(std::string_view key);
bool Has(std::string_view key);
// Every key of the loaded table, in table order.
const std::vector<std::string>& keys();

// A whole number with its digits grouped by thousands as the current language writes them ("1,234,567" in
// English, "1.234.567" in German, "1 234 567" with no-break spaces in French and Russian).
std::string GroupThousands(int64_t value);
}  // namespace Localization

// Splits CSV text into rows of fields.
std::vector<std::vector<std::string>> SplitCsvRows(std::string_view csv);

}  // namespace wk
