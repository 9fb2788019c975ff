#pragma once
// How the shop writes prices.
#include <cstdint>
#include <string>

namespace wk {

namespace PriceText {
// Gold as "1,234 G"; nothing before the " G" for 0, as the shop has always shown a free price.
std::string Gold(int64_t amount);
// A plain number with thousands separators ("12,345"), "0" for 0.
std::string Grouped(int64_t amount);
}  // namespace PriceText

}  // namespace wk
