#include "field/deco_manager.h"

#include "combat/character_manager.h"
#include "field/pool_return.h"
#include "field/road_motion.h"
#include "field/sound_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "play/game_manager.h"

namespace wk {

void DecoManager::Start() { UpdateSpeed(); }

void DecoManager::Update() {
    RoadMotion::Scroll(transform(), speed);
    if (RoadMotion::HasLeft(transform())) DeactiveDeco();
}

void DecoManager::OnDisable() {
    decoState = DecoState::READY;
    broken_ = false;
}

void DecoManager::OnPress(bool isDown) {
    if (isDown) BreakByTouch();
}

bool DecoManager::OnMessage(std::string_view name) {
    if (name == "UpdateSpeed")
        UpdateSpeed();
    else if (name == "OnTouchEnter")
        BreakByTouch();
    else
        return false;
    return true;
}

void DecoManager::UpdateSpeed() { speed = RoadMotion::LandSpeed(gameObject().scene()); }

void DecoManager::BreakByTouch() {
    const GameManager* game = GameManager::instance;
    if (game && (game->gameState == GameState::SHOP || game->gameState == GameState::PAUSE)) return;
    if (bEnter) return;
    bEnter = true;
    DropCoin(kByTouch);
}

void DecoManager::DropCoin(int /*type*/) {
    const CharacterManager* hero = CharacterManager::instance;
    if (broken_ || (hero && hero->charState == CharState::DEAD)) return;
    broken_ = true;
    Sound::PlayEffect("sfx_se_pot_break_01");
    DeactiveDeco();
}

void DecoManager::DeactiveDeco() {
    if (GameManager* game = GameManager::instance; game && game->decoPool) ReturnToPool(*this, *game->decoPool, 0);
}

}  // namespace wk
