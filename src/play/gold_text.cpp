/*
 * Leaves digit grouping to Localization and appends a suffix that stays untranslated.
 */
#include "play/gold_text.h"

#include "platform/ui/localization.h"

namespace wk {

std::string GoldText(int64_t gold) { return Localization::GroupThousands(gold) + " G"; }

}  // namespace wk
