// The run's data: tables, a new run or a resumed one, the seasonal gift, the saves and the option values.
#include <fmt/format.h>

#include "combat/character_manager.h"
#include "data/saved_state_catalogue.h"
#include "data/table_loaders.h"
#include "field/loot_pickup.h"
#include "field/view_seam.h"
#include "platform/core/fatal_error.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/device/device.h"
#include "play/game_manager.h"

namespace wk {

namespace {
constexpr int32_t kEndlessPotions = 3, kStoryPotions = 1;
constexpr float kResumedBonfireMin = 2000.f, kResumedBonfireMax = 7000.f;
// The seasonal gift: 20 gems, 16 February 2015 from 15:00 to the end of the 23rd, local time.
constexpr int kGiftYear = 2015, kGiftMonth = 2, kGiftFirstDay = 16, kGiftLastDay = 23, kGiftFirstHour = 15;
constexpr int32_t kGiftGems = 20;
constexpr float kGiftMessageSeconds = 2.f;

template <class T>
bool Take(TableLoad<std::vector<T>> load, std::vector<T>& into) {
    if (!load.Ok()) {
        // A broken shipped table cannot be played around: say where, and stop. A table that could not even be
        // read has already stopped the game with the reason.
        if (!FatalError::Raised()) FatalError::Raise(load.Error().Message());
        return false;
    }
    into = load.TakeValue();
    return true;
}
}  // namespace

bool GameManager::ParseTables() {
    const bool monsters = Take(LoadMonsterData(monDB, "monster.csv"), monsterArray);
    const bool items = Take(LoadItemData(itemDB, "item.csv"), itemArray);
    const bool chars = Take(LoadCharacterData(characterDB, "character.csv"), charArray);
    return monsters && items && chars;
}

void GameManager::LoadChars() { Take(LoadCharacterData(characterDB, "character.csv"), charArray); }

// --- A new run or a resumed one ---

void GameManager::LoadData() {
    const std::string state = Saved::Get(Saved::kGameState, GameManager::kNewRun);
    LoadResultData();
    artifactAbility = ArtifactAbility{};
    artifacts->LoadCharArtifact(artifactAbility);
    CharacterManager* hero = CharacterManager::instance;
    // Endless heroes raise their attributes on the Endless character panel, new run or resumed.
    if (isEndlessMode) shop->ChangePanelForEndless();
    if (state == GameManager::kNewRun) {
        varDistance = 0;
        DistanceProceed(0);
        InitResultData();
        SaveResultData();
        SaveMonsterLv();
        if (hero) {
            if (isEndlessMode)
                hero->InitEndlessMode();
            else
                hero->ItemInit();
            hero->SaveItemAll();
            hero->SaveCharacterAll();
            const int32_t potions = isEndlessMode ? kEndlessPotions : kStoryPotions;
            hero->SetHPPotion(potions);
            hero->SetManaPotion(potions);
            hero->LoadData();
        }
        ProceedLunarNewYearEvent(Device::Now());
    } else {
        if (isEndlessMode) bonfireUpdateCount = bonfireMaxCount = Random::Range(kResumedBonfireMin, kResumedBonfireMax);
        LoadGradeCount();
        GameContinueGetData();
    }
    LoadHighscore();
}

void GameManager::GameContinueGetData() {
    LoadCurScore();
    // A level saved by the other mode, an old save or the cloud would pick rows outside the mode's range.
    const int32_t saved = Saved::Get(Saved::kMonLv, MonsterLevel);
    MonsterLevel = ClampedLevel(saved);
    if (MonsterLevel != saved) SaveMonsterLv();
    coinAmount = Saved::Get(Saved::kGold, coinAmount);
    if (CharacterManager* hero = CharacterManager::instance) hero->LoadData();
}

void GameManager::ProceedLunarNewYearEvent(const DateTime& now) {
    const bool inWindow = now.year == kGiftYear && now.month == kGiftMonth && now.day >= kGiftFirstDay &&
                          now.day <= kGiftLastDay && (now.day != kGiftFirstDay || now.hour >= kGiftFirstHour);
    if (!inWindow) return;
    if (CharacterManager* hero = CharacterManager::instance) hero->AddGem(kGiftGems);
    DisplayError(Text::Get("LunarEventReward"), kGiftMessageSeconds);
}

// --- Saving ---

namespace {
struct SaveRules {
    bool gold, score, distance;
};
// What the periodic autosave may write in a state.
SaveRules AutosaveRules(GameState state) {
    const bool over = state == GameState::GAMEOVER, rest = state == GameState::BREAKTIME;
    return {!over && !rest, !over && !rest && state != GameState::SHOP, !over};
}
}  // namespace

void GameManager::Autosave() {
    const SaveRules rules = AutosaveRules(gameState);
    if (coinAmount != prevGold && rules.gold) {
        SaveGold();
        SaveAcquiredGold();
        prevGold = coinAmount;
    }
    if (score != prevScore && rules.score) {
        SaveScore();
        prevScore = score;
    }
    Saved::Set(Saved::kPlayTime, resultData.playTime);
    Saved::Set(Saved::kHighScore, highScore);
    if (rules.distance) Saved::Set(Saved::kDistance, varDistance);
}

void GameManager::SaveRunNow() {
    // After an ending began its resets are what must stay; before the run loaded there is nothing to save.
    if (isEndingStarted || !runLoaded) return;
    // The run may end here: what break time earned is saved as in play.
    const GameState state = gameState;
    if (gameState == GameState::BREAKTIME) gameState = GameState::PLAY;
    Autosave();
    gameState = state;
}

void GameManager::SettleLoot() {
    if (objectPool)
        for (int i = 0; i < objectPool->childCount(); ++i)
            if (auto* pickup = objectPool->GetChild(i).gameObject().GetComponent<LootPickup>()) pickup->Settle();
}

void GameManager::LeaveRun() {
    SettleLoot();
    SaveRunNow();
}

void GameManager::SaveGold() { Saved::Set(Saved::kGold, coinAmount); }
void GameManager::SaveAcquiredGold() { Saved::Set(Saved::kGoldAmount, resultData.goldAmount); }
void GameManager::SaveScore() { Saved::Set(Saved::kCurScore, score); }

void GameManager::SaveData() {
    SaveGold();
    SaveMonsterLv();
    if (CharacterManager* hero = CharacterManager::instance) hero->SaveCharacterAll();
}

// --- Options, artifacts, tutorials, shop ---

void GameManager::LoadOption() {
    optionButton = Saved::Get(Saved::kOptionButton, optionButton);
    optionVibrate = Saved::Get(Saved::kOptionVibrate, optionVibrate);
    optionWeather = Saved::Get(Saved::kOptionWeather, optionWeather);
}

void GameManager::LoadArtifact() { artifacts->LoadArtifact(); }
void GameManager::RefreshShop() { shop->RefreshShop(); }
void GameManager::GetArtifactForEndless() { artifacts->GetArtifactForEndless(); }

}  // namespace wk
