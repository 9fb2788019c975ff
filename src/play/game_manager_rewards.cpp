// What combat pays out: gold, gems, keys and potions credited at once (their flight to the counters comes with
// the loot pickups), floating messages, the score, the kill statistics, and the artifact and ending hooks that
// monster deaths reach.
#include <fmt/format.h>
#include <algorithm>
#include <charconv>

#include "combat/character_manager.h"
#include "data/saved_state_catalogue.h"
#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/physics/rigidbody.h"
#include "play/game_manager.h"

namespace wk {

namespace {
constexpr float kMessageZ = -3.f;
// Score pop-ups rise harder for bigger numbers.
constexpr int32_t kBigScore = 1000, kHugeScore = 9999;
constexpr float kScoreRise = 10.f, kBigScoreRise = 20.f, kHugeScoreRise = 30.f;
constexpr float kScorePopSeconds = 1.f;
constexpr float kNoticeSeconds = 1.f;
constexpr int32_t kHpPotionGemsPerHeld = 3, kManaPotionGemsPerHeld = 2;

CharacterManager* Hero() { return CharacterManager::instance; }

Color MessageColour(int32_t kind) {
    switch (kind) {
        case 1:
            return GameManager::orangeColor;
        case 2:
            return GameManager::redColor;
        case 3:
            return GameManager::greenColor;
        default:
            return GameManager::whiteColor;
    }
}
}  // namespace

// --- Loot ---

void GameManager::DropCoin(int32_t amount, Vector3 /*position*/) {
    if (amount <= 0) return;
    AddGold(int64_t{amount} * (artifactAbility.getGoldRate + 100) / 100);
}

void GameManager::DropGem(int32_t count, Vector3 /*position*/) {
    if (CharacterManager* hero = Hero(); hero && count > 0) hero->AddGem(count);
}

void GameManager::PickupKey(Vector3 /*position*/) {
    if (CharacterManager* hero = Hero()) hero->AddKey(1);
}

void GameManager::PickupPotion(Vector3 /*position*/) {
    if (CharacterManager* hero = Hero()) hero->AddHPPotion(1);
}

void GameManager::PickupManaPotion(Vector3 /*position*/) {
    if (CharacterManager* hero = Hero()) hero->AddManaPotion(1);
}

bool GameManager::SpendMoney(int64_t price) {
    if (price == 0) return false;
    if (coinAmount - price < 0) {
        DisplayError(Text::Get("NoGold"), kNoticeSeconds);
        return false;
    }
    AddGold(-price);
    return true;
}

// --- Messages ---

void GameManager::PickupMessage(Vector3 position, std::string_view text, int32_t kind, float seconds) {
    if (!messagePool) return;
    GameObject* message = messagePool->pop();
    message->transform().SetLocalPosition({position.x, position.y, kMessageZ});
    auto* body = message->GetComponent<Rigidbody>();
    if (body) body->SetVelocity({});
    if (Transform* label = message->transform().Find("Label")) {
        View::SetText(&label->gameObject(), text);
        View::SetTint(&label->gameObject(), MessageColour(kind));
    }
    message->SetActive(true);
    if (kind == 3 && body) {
        // A pop-up that is not a number rises as a small one.
        int32_t value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        const float rise = value > kHugeScore ? kHugeScoreRise : value >= kBigScore ? kBigScoreRise : kScoreRise;
        body->AddForce({0, rise, 0});
    }
    PushGO(*messagePool, message, seconds);
}

// --- Score and results ---

void GameManager::AddScore(int32_t amount, Vector3 position) {
    // The score stays a 32-bit number for the saves and the boards: it stops at the largest one.
    score = static_cast<int32_t>(std::clamp<int64_t>(int64_t{score} + amount, INT32_MIN, INT32_MAX));
    if (highScore < score) highScore = score;
    UpdateScore();
    PickupMessage(position, std::to_string(amount), 3, kScorePopSeconds);
}

void GameManager::UpdateScore() { View::SetText(labelScore, std::to_string(score)); }

void GameManager::AddKillMonster() {
    ++resultData.killTotal;
    Saved::Set(Saved::kKillTotal, resultData.killTotal);
}

void GameManager::SetMaxKill(int32_t count) {
    resultData.maxKill = count;
    Saved::Set(Saved::kMaxKill, count);
}

// --- Artifacts ---

void GameManager::PlayEffectUseArtifact(int32_t number) { artifacts->PlayEffectUseArtifact(number); }
bool GameManager::IsAllArifactMaxLevel() const { return artifacts->IsAllArifactMaxLevel(); }
void GameManager::SetTechicArtifact() { artifacts->SetTechicArtifact(); }
void GameManager::SetDeathArtifact() { artifacts->SetDeathArtifact(); }
void GameManager::CheckPotionArtifact() { artifacts->CheckPotionArtifact(); }

// --- Shop prices ---

int32_t GameManager::GetRequiredGemHPPotion() const {
    return Hero() ? kHpPotionGemsPerHeld * Hero()->hpPotionCount : 0;
}

int32_t GameManager::GetRequiredGemManaPotion() const {
    return Hero() ? kManaPotionGemsPerHeld * Hero()->manaPotionCount : 0;
}

}  // namespace wk
