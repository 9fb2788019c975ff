/*
 * Moves road objects for callers that hold no Road, reading the scroll flag from the GameManager
 * instance and the speed from the scene's ground.
 */
#include "field/road_motion.h"

#include "field/land_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "play/game_manager.h"

namespace wk {

void RoadMotion::Scroll(Transform& transform, float speed) {
    const GameManager* game = GameManager::instance;
    // Without a GameManager nothing moves. A positive speed leads towards kLeaveX only if the
    // object's own x axis points left.
    if (game && game->bScroll) transform.Translate({speed * Time::deltaTime(), 0, 0}, Space::Self);
}

bool RoadMotion::HasLeft(const Transform& transform) { return transform.localPosition().x < kLeaveX; }

float RoadMotion::LandSpeed(const Scene& scene) {
    if (GameObject* land = scene.Find("LandManager"))
        if (const auto* lm = land->GetComponent<LandManager>()) return lm->GetSpeed();
    return 1.f;
}

}  // namespace wk
