/*
 * Turns the item table into bake jobs, one for each row. ReadItemTable parses the CSV into rows;
 * ItemJobs then reads the materials, indexes the rows by id, and works out each row's upgrade
 * chain, tier and colours. Malformed input in either file stops the run with an exception that
 * names the file.
 */
#include "item_table.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace wk::art {
namespace {

constexpr int kSorceressFirstId = 3000;
constexpr int kTopTier = 4;

struct Material {
    std::string main, accent, gem, glow;
};

std::map<std::string, Material> ReadMaterials(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::map<std::string, Material> table;
    std::string line;
    while (std::getline(in, line)) {
        // Everything after // is dropped first, so a line holding only a comment yields no word
        // and is skipped below.
        if (const auto cut = line.find("//"); cut != std::string::npos) line.erase(cut);
        std::istringstream words(line);
        std::string word;
        Material m;
        if (!(words >> word)) continue;
        if (!(words >> m.main >> m.accent >> m.gem >> m.glow))
            throw std::runtime_error(file.string() + ": short line for " + word);
        // A repeated word replaces the earlier material.
        table[word] = m;
    }
    if (!table.contains("default")) throw std::runtime_error(file.string() + ": no 'default' material");
    return table;
}

// Splits one line on commas; a field in quotes may hold commas, and a doubled quote stands for one.
std::vector<std::string> SplitCsvLine(const std::string& line) {
    // Starts with one empty field, so back() is valid from the first character.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            // Inside quotes a doubled quote adds one character and skips its twin: "Axe, ""Big"""
            // becomes the single field Axe, "Big".
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else if (c != '\r') {
            fields.back() += c;
        }
    }
    return fields;
}

}  // namespace

std::vector<ItemRow> ReadItemTable(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::vector<ItemRow> rows;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const auto fields = SplitCsvLine(line);
        // A blank line splits into one empty field and is rejected here too; columns after the
        // fourth are ignored.
        if (fields.size() < 4) throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": short row");
        try {
            rows.push_back({std::stoi(fields[0]), fields[1], std::stoi(fields[2]), std::stoi(fields[3])});
        } catch (const std::exception&) {
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": bad number");
        }
    }
    return rows;
}

std::vector<BakeJob> ItemJobs(const std::vector<ItemRow>& rows, int size, const std::filesystem::path& materials) {
    const auto materialTable = ReadMaterials(materials);
    // Holds pointers into rows, which must not change while the map is in use. For a duplicate id
    // the last row wins.
    std::map<int, const ItemRow*> byId;
    for (const auto& row : rows) byId[row.id] = &row;
    auto sameChain = [&](int a, int b) {
        const auto ia = byId.find(a), ib = byId.find(b);
        return ia != byId.end() && ib != byId.end() && ia->second->type == ib->second->type;
    };
    std::vector<BakeJob> jobs;
    for (const auto& row : rows) {
        int first = row.id;
        while (sameChain(first - 1, first)) --first;
        int last = row.id;
        while (sameChain(last, last + 1)) ++last;
        const int length = last - first + 1;
        // Integer division spreads the ranks over 0 to 4: in a chain of 8, rank 3 gives 15 / 8 = 1
        // and rank 7 gives 35 / 8 = 4. A chain of 2 reaches only tier 2.
        const int tier = length <= 1 ? 0 : (row.id - first) * (kTopTier + 1) / length;
        const std::string word = row.name.substr(0, row.name.find(' '));
        const auto found = materialTable.find(word);
        // The fallback lookup cannot fail, because ReadMaterials rejects a file without "default".
        const Material& m = found != materialTable.end() ? found->second : materialTable.at("default");
        BakeJob job;
        job.output = "texture/item/" + row.name;
        job.source = "gen:item";
        job.width = job.height = size;
        job.vars = {{"type", std::to_string(row.type)},
                    {"subtype", std::to_string(row.subtype)},
                    {"rank", std::to_string(row.id - first)},
                    {"chain", std::to_string(length)},
                    {"tier", std::to_string(tier)},
                    {"material", word},
                    {"main", m.main},
                    {"accent", m.accent},
                    {"gem", m.gem},
                    {"owner", row.id >= kSorceressFirstId ? "sorceress" : "knight"},
                    {"id", std::to_string(row.id)}};
        // A dash in the glow column means no glow, and the variable is then left out.
        if (m.glow != "-") job.vars["haloc"] = m.glow;
        jobs.push_back(std::move(job));
    }
    return jobs;
}

}  // namespace wk::art
