// The score and the best score, the run's statistics, the result screen and its clear time, and what a death
// or an ending leaves in the saved state.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "combat/character_manager.h"
#include "data/saved_state_catalogue.h"
#include "field/achievement_seam.h"
#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "play/caption_lanes.h"
#include "play/game_manager.h"

namespace wk {

namespace {
constexpr float kScorePopSeconds = 1.f;
constexpr int32_t kStoryLowestLevel = 1, kStoryHighestLevel = 30, kEndlessLowestLevel = 31;
constexpr int32_t kLevelsLostAtDeath = 2;
constexpr int32_t kPotionsLeftAtDeath = 1, kHpPotionsAfterEnding = 1, kManaPotionsAfterEnding = 2;
constexpr double kMsPerSecond = 1000.0;
constexpr int64_t kMsPerHour = 3'600'000, kMsPerMinute = 60'000, kHoursPerDay = 24;

// The play time as whole milliseconds, rounded half away from zero and kept in range.
int64_t RoundedMs(float seconds) {
    const double ms = static_cast<double>(seconds) * kMsPerSecond;
    const double rounded = ms >= 0 ? ms + 0.5 : ms - 0.5;
    return static_cast<int64_t>(std::clamp(rounded, -9.0e18, 9.0e18));
}

// The six lines of the result screen: its label, the key of the line's text, and the value.
struct ResultLine {
    std::string_view label, key;
    std::string value;
};
}  // namespace

// --- Score ---

void GameManager::AddScore(int32_t amount, Vector3 position) {
    // The score stays a 32-bit number for the saves and the boards: it stops at the largest one.
    score = static_cast<int32_t>(std::clamp<int64_t>(int64_t{score} + amount, INT32_MIN, INT32_MAX));
    if (highScore < score) highScore = score;
    UpdateScore();
    // Above what scored, in the score pop-ups' own lane, clear of the combos over it and the numbers under it.
    const float y =
        objectPool ? LocalYOfRow(*objectPool, Camera::kCanvasWidth / 2, LaneOf(Caption::Score).centre()) : position.y;
    PickupMessage({position.x, y, position.z}, std::to_string(amount), 3, kScorePopSeconds);
}

void GameManager::UpdateScore() { View::SetText(labelScore, std::to_string(score)); }

void GameManager::LoadCurScore() {
    score = Saved::Get(Saved::kCurScore, score);
    UpdateScore();
}

void GameManager::LoadHighscore() { highScore = Saved::Get(Saved::kHighScore, highScore); }

// --- The run's statistics ---

void GameManager::InitResultData() {
    resultData.deathCount = resultData.maxKill = resultData.killTotal = 0;
    resultData.goldAmount = 0;
    resultData.playTime = 0;
}

void GameManager::SaveResultData() {
    Saved::Set(Saved::kDeathCount, resultData.deathCount);
    Saved::Set(Saved::kGoldAmount, resultData.goldAmount);
    Saved::Set(Saved::kMaxKill, resultData.maxKill);
    Saved::Set(Saved::kKillTotal, resultData.killTotal);
    Saved::Set(Saved::kPlayTime, resultData.playTime);
    Saved::Set(Saved::kSaveKingdom, resultData.saveKingdom);
}

void GameManager::LoadResultData() {
    resultData.deathCount = Saved::Get(Saved::kDeathCount, resultData.deathCount);
    resultData.goldAmount = Saved::Get(Saved::kGoldAmount, resultData.goldAmount);
    resultData.maxKill = Saved::Get(Saved::kMaxKill, resultData.maxKill);
    resultData.killTotal = Saved::Get(Saved::kKillTotal, resultData.killTotal);
    resultData.playTime = Saved::Get(Saved::kPlayTime, resultData.playTime);
    resultData.saveKingdom = Saved::Get(Saved::kSaveKingdom, resultData.saveKingdom);
}

void GameManager::AddDeath() {
    ++resultData.deathCount;
    Saved::Set(Saved::kDeathCount, resultData.deathCount);
    Achievement::DeathCounted(resultData.deathCount);
}

void GameManager::AddKillMonster() {
    ++resultData.killTotal;
    Saved::Set(Saved::kKillTotal, resultData.killTotal);
}

void GameManager::SetMaxKill(int32_t count) {
    resultData.maxKill = count;
    Saved::Set(Saved::kMaxKill, count);
}

void GameManager::AddSaveKingdom() {
    ++resultData.saveKingdom;
    Saved::Set(Saved::kSaveKingdom, resultData.saveKingdom);
    Achievement::KingdomSaved();
}

void GameManager::LoadGradeCount() { GradeCount = Saved::Get(Saved::kGradeCount, GradeCount); }

// --- Result screen and clear time ---

std::string GameManager::GetSringClearTime(float seconds) {
    const int64_t ms = RoundedMs(seconds);
    return fmt::format("{:02}:{:02}:{:02}", ms / kMsPerHour % kHoursPerDay, ms / kMsPerMinute % 60,
                       ms / static_cast<int64_t>(kMsPerSecond) % 60);
}

int32_t GameManager::GetIntClearTime(float seconds) {
    const double ms = std::trunc(static_cast<double>(seconds) * kMsPerSecond);
    return static_cast<int32_t>(std::clamp(ms, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

void GameManager::UpdateResult() {
    const ResultLine lines[] = {{"Acquired Gold", "AcquiredGold", std::to_string(resultData.goldAmount)},
                                {"Clear Time", "ClearTime", GetSringClearTime(resultData.playTime)},
                                {"Save Kingdom", "SaveKingdom", std::to_string(resultData.saveKingdom)},
                                {"Death", "Death", std::to_string(resultData.deathCount)},
                                {"Kill Monster", "KillMonster", std::to_string(resultData.killTotal)},
                                {"Max Kill", "MaxKill", std::to_string(resultData.maxKill)}};
    Scene& scene = gameObject().scene();
    for (const ResultLine& line : lines)
        View::SetText(scene.Find(line.label), fmt::format("{} {}", Text::Get(line.key), line.value));
    resultData.clearTime = GetIntClearTime(resultData.playTime);
    Achievement::RunCleared(resultData.clearTime);
    Saved::Set(Saved::kClearTime, resultData.clearTime);
}

// --- Death and ending ---

void GameManager::GameOverSetData() {
    Autosave();
    gameState = GameState::GAMEOVER;
    if (objGameover) objGameover->SetActive(true);
    CharacterManager* hero = CharacterManager::instance;
    if (isEndlessMode) {
        // The run is over: the next start is a new one.
        Saved::Set(Saved::kGameState, GameManager::kNewRun);
        Saved::Set(Saved::kDistance, 0.f);
    } else {
        // A Story death costs the run's score, keys and potions; what is in memory stays for the retry.
        Saved::Set(Saved::kCurScore, 0);
        Saved::Set(Saved::kKey, 0);
        if (hero) {
            hero->SetHPPotion(kPotionsLeftAtDeath);
            hero->SetManaPotion(kPotionsLeftAtDeath);
            hero->UpdateHPPotionUI();
            hero->UpdateManaPotionUI();
        }
        Saved::Set(Saved::kHpPotion, kPotionsLeftAtDeath);
        Saved::Set(Saved::kManaPotion, kPotionsLeftAtDeath);
        RefreshShop();
    }
    if (isLevelupMode) {
        const int32_t lowest = isEndlessMode ? kEndlessLowestLevel : kStoryLowestLevel;
        MonsterLevel = std::max(MonsterLevel - kLevelsLostAtDeath, lowest);
        SaveMonsterLv();
    }
    // The hero falls before the panel slides in.
    PresentGameOver();
    ActiveTutorialTipShop();
}

void GameManager::EndingSetData() {
    Saved::Set(Saved::kCurScore, 0);
    Saved::Set(Saved::kKey, 0);
    Saved::Set(Saved::kHpPotion, kHpPotionsAfterEnding);
    Saved::Set(Saved::kManaPotion, kManaPotionsAfterEnding);
    Saved::Set(Saved::kGold, int64_t{0});
    if (CharacterManager* hero = CharacterManager::instance) {
        hero->ItemInit();
        hero->SaveItemAll();
    }
    Saved::Set(Saved::kMonLv, kStoryLowestLevel);
}

int32_t GameManager::ClampedLevel(int32_t level) const {
    return std::clamp(level, isEndlessMode ? kEndlessLowestLevel : kStoryLowestLevel,
                      isEndlessMode ? MonsterMaxLevel : kStoryHighestLevel);
}

}  // namespace wk
