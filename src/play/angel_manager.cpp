#include "play/angel_manager.h"

#include "field/achievement_seam.h"
#include "field/chance.h"
#include "field/sound_seam.h"
#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/animation.h"
#include "play/game_manager.h"

namespace wk {

namespace {
constexpr double kLowShare = 0.5, kHighShare = 1.5;
constexpr int kGemChance = 20, kKeyChance = 30, kPotionChance = 10, kManaPotionChance = 10;
}  // namespace

void AngelManager::SetFlightSpeed(float speed) {
    if (auto* animation = gameObject().GetComponent<Animation>())
        for (std::string_view flight : kFlights) animation->SetSpeed(flight, speed);
}

bool AngelManager::IsFlying() const {
    const auto* animation = gameObject().GetComponent<Animation>();
    for (std::string_view flight : kFlights)
        if (animation && animation->IsPlaying(flight)) return true;
    return false;
}

void AngelManager::Update() {
    aniTexture.Step(gameObject());
    Vector3 p = transform().localPosition();
    if (game && game->tutorialTipAngel != 1 && p.x <= kTipX && p.x > kGoneX && IsFlying())
        game->ActiveTutorialTipAngel();
    if (p.x > kGoneX) return;
    Achievement::AngelLeftRoad();
    p.x = kParkX;
    transform().SetLocalPosition(p);
}

// WantsPress is true at all times, so the conditions for a reward are tested here: the press going
// down, time running, a flight playing and a fitting game state.
void AngelManager::OnPress(bool isDown) {
    if (!isDown || !game || Time::timeScale() == 0 || !IsFlying()) return;
    const GameState s = game->GetState();
    if (s == GameState::SHOP || s == GameState::PAUSE || s == GameState::GAMEOVER) return;
    Sound::PlayEffect("sfx_se_touch_angel_01");
    DropReward();
    Achievement::AngelTouched();
    game->DisableAngelStone();
}

void AngelManager::DropReward() {
    if (!game || game->GetState() == GameState::PAUSE) return;
    const int32_t m = game->LevelDropMoney();
    // Drop money of 100 gives 51 to 150. With 0 the bounds are 1 and 0, so the amount is 1.
    const auto low = static_cast<int32_t>(m * kLowShare) + 1, high = static_cast<int32_t>(m * kHighShare);
    // A level that drops nothing still pays the lower bound.
    const int32_t amount = high < low ? low : Random::Range(low, high + 1);
    const Vector3 at = transform().localPosition();
    game->DropCoin(amount, at);
    // Each extra is rolled separately, so one touch can drop several or none.
    if (IsChance(kGemChance)) game->DropGem(1, at);
    if (IsChance(kKeyChance)) game->PickupKey(at);
    if (IsChance(kPotionChance)) game->PickupPotion(at);
    if (IsChance(kManaPotionChance)) game->PickupManaPotion(at);
}

}  // namespace wk
