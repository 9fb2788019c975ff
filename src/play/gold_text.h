#pragma once
// How the gold label writes an amount.
#include <cstdint>
#include <string>

namespace wk {

// Thousands grouped as the current language groups them, and " G" after ("1,234,567 G"); "0 G" for nothing.
std::string GoldText(int64_t gold);

}  // namespace wk
