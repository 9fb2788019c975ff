// Fuzz target: the monster, item and hero tables on any bytes. A bad table is an error with a short message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/table_loaders.h"

namespace {
template <class Load>
void Check(const Load& load) {
    // A message quotes at most a short excerpt of a cell, whatever the table held.
    if (!load.Ok() && load.Error().Message().size() > 400) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(wk::LoadMonsterData(text, "monster.csv"));
    Check(wk::LoadItemData(text, "item.csv"));
    Check(wk::LoadCharacterData(text, "character.csv"));
    return 0;
}
