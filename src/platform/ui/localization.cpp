/*
 * Splits CSV text into a table of keys and language cells, and answers lookups in the current
 * language. The functions share one static Table: Load fills it, SetLanguage picks the column, and
 * Find reads the cell or hands back the key. Load and SetLanguage refresh the Localize labels as
 * their last step, since those labels read the table through Find.
 */
#include "platform/ui/localization.h"

#include <algorithm>
#include <map>

#include "platform/core/log.h"
#include "platform/core/quoted_excerpt.h"
#include "platform/core/resources.h"
#include "platform/ui/localize.h"

namespace wk {

std::vector<std::vector<std::string>> SplitCsvRows(std::string_view csv) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    // `any` tells a row that has begun from the nothing after a final line break: "a\n" gives one
    // row, not a second empty one.
    bool quoted = false, any = false;
    auto endField = [&] {
        row.push_back(std::move(field));
        // A moved-from string has no specified content, so it is cleared before it is filled
        // again.
        field.clear();
    };
    auto endRow = [&] {
        endField();
        rows.push_back(std::move(row));
        row.clear();
        any = false;
    };
    for (size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (quoted) {
            // Two quotes inside a quoted field stand for one: "a""b" reads as a"b. The second is
            // skipped so that it does not close the field.
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
            // Inside quotes, commas and line breaks are plain text and must not reach the
            // separators below.
            continue;
        }
        any = true;
        if (c == '"')
            quoted = true;
        else if (c == ',')
            endField();
        else if (c == '\n')
            endRow();
        else if (c != '\r')
            field += c;
    }
    // The last row may lack a line break.
    if (any || !field.empty() || !row.empty()) endRow();
    return rows;
}

namespace Localization {
namespace {

struct Table {
    std::vector<std::string> languages;
    std::vector<std::string> keys;
    // std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, std::vector<std::string>, std::less<>> rows;
    std::string current;
    int column = -1;
};

Table& T() {
    static Table table;
    return table;
}

int ColumnOf(std::string_view language) {
    const auto& langs = T().languages;
    const auto it = std::find(langs.begin(), langs.end(), language);
    return it == langs.end() ? -1 : static_cast<int>(it - langs.begin());
}

}  // namespace

bool Load(std::string_view csv) {
    // A byte-order mark from an editor would hide the "KEY" header.
    if (csv.starts_with("\xEF\xBB\xBF")) csv.remove_prefix(3);
    auto rows = SplitCsvRows(csv);
    if (rows.empty() || rows.front().empty() || rows.front().front() != "KEY") {
        Log::Error("localisation table has no KEY header");
        // Returns before the table is touched, so a bad file leaves the loaded texts in place.
        return false;
    }
    Table& t = T();
    const std::string previous = t.current;
    t.languages.assign(rows.front().begin() + 1, rows.front().end());
    t.rows.clear();
    t.keys.clear();
    for (size_t i = 1; i < rows.size(); ++i) {
        auto& r = rows[i];
        // A blank line arrives as one empty field and is skipped here.
        if (r.empty() || r.front().empty()) continue;
        const std::string key = r.front();
        // Without its key cell the row lines up with `languages`: index 0 is the first language in
        // both.
        r.erase(r.begin());
        if (!t.rows.emplace(key, std::move(r)).second)
            Log::Warning("localisation key {} appears twice; the first is kept", QuotedExcerpt(key));
        else
            t.keys.push_back(key);
    }
    // Searches the new header. With no language columns at all the column becomes -1, and Find
    // returns the keys.
    const int keep = ColumnOf(previous);
    t.column = keep >= 0 ? keep : (t.languages.empty() ? -1 : 0);
    t.current = t.column >= 0 ? t.languages[static_cast<size_t>(t.column)] : "";
    Localize::RefreshAll();
    return true;
}

bool LoadFromAssets() {
    const auto text = Resources::LoadText("localization.csv");
    return text && Load(*text);
}

// Runs no refresh, so labels keep the text they already show.
void Clear() { T() = {}; }

bool SetLanguage(std::string_view language) {
    const int column = ColumnOf(language);
    if (column < 0) {
        Log::Warning("no localisation column {}; keeping {}", QuotedExcerpt(language), T().current);
        return false;
    }
    T().column = column;
    T().current = std::string(language);
    Localize::RefreshAll();
    return true;
}

const std::string& language() { return T().current; }
const std::vector<std::string>& languages() { return T().languages; }

bool Has(std::string_view key) { return T().rows.find(key) != T().rows.end(); }

std::string Get(std::string_view key) { return std::string(Find(key)); }

std::string_view Find(std::string_view key) {
    const Table& t = T();
    const auto it = t.rows.find(key);
    // A row shorter than the header counts as an empty cell. The column is checked for -1 before
    // the cast, which would turn it into a huge index.
    if (it == t.rows.end() || t.column < 0 || static_cast<size_t>(t.column) >= it->second.size() ||
        it->second[static_cast<size_t>(t.column)].empty())
        return key;
    return it->second[static_cast<size_t>(t.column)];
}

const std::vector<std::string>& keys() { return T().keys; }

std::string GroupThousands(int64_t value) {
    // The separator of each language's usual locale; a no-break space keeps a number on one line.
    static constexpr std::pair<std::string_view, std::string_view> kSeparators[] = {
        {"German", "."},   {"Spanish", "."},    {"Italian", "."},       {"Portuguese", "."},    {"Turkish", "."},
        {"Croatian", "."}, {"Vietnamese", "."}, {"French", "\xC2\xA0"}, {"Russian", "\xC2\xA0"}};
    std::string_view separator = ",";
    // Languages missing from the list, such as English and Japanese, keep the comma.
    for (const auto& [language, mark] : kSeparators)
        if (language == T().current) separator = mark;
    // Negating as unsigned also works for the lowest int64_t, whose magnitude does not fit the
    // signed type.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    // Goes from right to left so that an insertion does not shift the places still to come:
    // 1234567 gets marks at 4 and then at 1. Stopping above 0 keeps 123456 from starting with a
    // mark.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), separator);
    return value < 0 ? "-" + digits : digits;
}

}  // namespace Localization
}  // namespace wk
