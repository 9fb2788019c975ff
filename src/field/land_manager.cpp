#include "field/land_manager.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace wk {
namespace {
// A tile that has left the screen goes one width behind the other one, keeping its height and depth.
void WrapBehind(Transform& tile, const Transform& other) {
    Vector3 p = tile.localPosition();
    if (p.x < -LandManager::kTileWidth) {
        p.x = other.localPosition().x + LandManager::kTileWidth;
        tile.SetLocalPosition(p);
    }
}
}  // namespace

void LandManager::Update() {
    if (!road->Scrolls() || !Land1 || !Land2) return;
    const Vector3 step{-scrollSpeed * Time::deltaTime(), 0, 0};
    Land1->transform().Translate(step);
    Land2->transform().Translate(step);
    WrapBehind(Land1->transform(), Land2->transform());
    WrapBehind(Land2->transform(), Land1->transform());
}

}  // namespace wk
