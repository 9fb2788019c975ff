/*
 * Supplies one shared do-nothing counter object, so a pickup's counters pointer is never null by
 * default.
 */
#include "field/loot_counters.h"

namespace wk {

namespace {
class IdleCounters final : public LootCounters {
public:
    void CreditLoot(LootKind, int32_t) override {}
};
}  // namespace

LootCounters& LootCounters::Idle() {
    static IdleCounters counters;
    return counters;
}

}  // namespace wk
