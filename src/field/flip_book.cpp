/*
 * Shows the picture at aniKey, then flips the key and restarts the delay; with delayTime at zero
 * the first call shows a picture at once.
 */
#include "field/flip_book.h"

#include "field/view_seam.h"
#include "platform/core/time.h"

namespace wk {

void FlipBook::Step(GameObject& object) {
    if (delayTime > 0) {
        delayTime -= Time::deltaTime();
        return;
    }
    View::SetMainTexture(&object, frames[static_cast<size_t>(aniKey)]);
    aniKey = (aniKey + 1) % 2;
    delayTime = aniSpeed;
}

}  // namespace wk
