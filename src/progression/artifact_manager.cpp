/*
 * Slows the presented artifact's clip at start and, when the clip ends, has the finder close the
 * presentation.
 */
#include "progression/artifact_manager.h"

#include "platform/core/game_object.h"
#include "platform/render/animation.h"
#include "progression/artifact_finder.h"

namespace wk {

void ArtifactManager::Start() {
    if (auto* animation = gameObject().GetComponent<Animation>()) animation->SetSpeed("artifact", kClipSpeed);
}

void ArtifactManager::StopArtifact() {
    if (finder) finder->DisableArtifact();
}

}  // namespace wk
