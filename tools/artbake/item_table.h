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

// One job per row: "texture/item/<name>" drawn by gen:item with the row's type, owner and rank in its chain
// (rank 0 at the chain's first id; a chain is consecutive ids of one type and subtype).
std::vector<BakeJob> ItemJobs(const std::vector<ItemRow>& rows, int size);

}  // namespace wk::art
