/*
 * Polls the heart's clip on each update and, once it stops, has PrincessManager hide the heart.
 */
#include "play/heart_manager.h"

#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "play/princess_manager.h"

namespace wk {

void HeartManager::Update() {
    // A clip not yet started also counts as finished, so start it before the first update.
    if (!View::IsPlaying(&gameObject(), PrincessManager::kHeartClip)) DisableHeart();
}

void HeartManager::DisableHeart() {
    if (GameObject* princess = gameObject().scene().Find(PrincessManager::kObjectName))
        if (auto* p = princess->GetComponent<PrincessManager>()) p->DisableHeart();
}

}  // namespace wk
