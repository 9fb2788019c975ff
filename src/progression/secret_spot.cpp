/*
 * Passes the press, but not the release, to the artifact hooks.
 */
#include "progression/secret_spot.h"

#include "play/artifact_hooks.h"

namespace wk {

void SecretSpot::OnPress(bool isDown) {
    if (isDown && artifacts) artifacts->ClickSecretSpot();
}

}  // namespace wk
