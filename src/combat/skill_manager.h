#pragma once
// The two skill buttons' handlers: the lightning strike paid with mana, and the Sorceress's fireball.
#include "platform/core/component.h"

namespace wk {

class SkillManager final : public ComponentT<SkillManager> {
public:
    // The lightning skill strike, paid with mana.
    static void ClickSkill();
    // A fireball, when the Sorceress walks.
    static void ClickWSkill();
};

}  // namespace wk
