/*
 * Hands a press to the parent's active components by index, rereading the count each turn because
 * a handler may change the list.
 */
#include "combat/press_relay.h"

#include "platform/core/game_object.h"

namespace wk {

void PressRelay::OnPress(bool isDown) {
    Transform* parent = transform().parent();
    if (!parent) return;
    GameObject& target = parent->gameObject();
    for (size_t i = 0; i < target.components().size(); ++i)
        if (Component& c = *target.components()[i]; c.isActiveAndEnabled()) c.OnPress(isDown);
}

}  // namespace wk
