#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "bake_job.h"

namespace wk::art {

// One row of the item table as the pictures need it.
struct ItemRow final {
    int id = 0;
    std::string name;
    int type = 0;
    int subtype = 0;
};

// Reads the item table (no header; quoted names with doubled quotes). Throws std::runtime_error on a bad row.
std::vector<ItemRow> ReadItemTable(const std::filesystem::path& file);

// One job per row: "texture/item/<name>" drawn by gen:item with the row's type, owner, rank in its upgrade
// chain (consecutive ids of one type; rank 0 at the chain's first id), tier 0..4 from that rank, and the colours
// of the material named by the first word of the name (materials file: "Word main accent gem glow").
std::vector<BakeJob> ItemJobs(const std::vector<ItemRow>& rows, int size, const std::filesystem::path& materials);

}  // namespace wk::art
