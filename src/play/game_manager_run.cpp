// The run's data: tables, a new run or a resumed one, gold, gems, deaths, the autosave and the option values.
#include <fmt/format.h>

#include "combat/character_manager.h"
#include "data/saved_state_catalogue.h"
#include "data/table_loaders.h"
#include "field/achievement_seam.h"
#include "field/view_seam.h"
#include "platform/core/fatal_error.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/ui/localization.h"
#include "play/game_manager.h"

namespace wk {

namespace {
constexpr int32_t kEndlessPotions = 3, kStoryPotions = 1;
constexpr float kResumedBonfireMin = 2000.f, kResumedBonfireMax = 7000.f;

// "1,234,567 G" grouped as the language groups digits, and "0 G" for nothing.
std::string GoldText(int64_t gold) { return Localization::GroupThousands(gold) + " G"; }

template <class T>
bool Take(TableLoad<std::vector<T>> load, std::vector<T>& into) {
    if (!load.Ok()) {
        // A broken shipped table cannot be played around: say where, and stop.
        FatalError::Raise(load.Error().Message());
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
    resultData.playTime = Saved::Get(Saved::kPlayTime, resultData.playTime);
    resultData.goldAmount = Saved::Get(Saved::kGoldAmount, resultData.goldAmount);
    resultData.deathCount = Saved::Get(Saved::kDeathCount, resultData.deathCount);
    resultData.maxKill = Saved::Get(Saved::kMaxKill, resultData.maxKill);
    resultData.killTotal = Saved::Get(Saved::kKillTotal, resultData.killTotal);
    resultData.saveKingdom = Saved::Get(Saved::kSaveKingdom, resultData.saveKingdom);
    artifactAbility = ArtifactAbility{};
    artifacts->LoadCharArtifact(artifactAbility);
    CharacterManager* hero = CharacterManager::instance;
    // Endless heroes raise their attributes on the Endless character panel, new run or resumed.
    if (isEndlessMode) shop->ChangePanelForEndless();
    if (state == GameManager::kNewRun) {
        varDistance = 0;
        DistanceProceed(0);
        resultData.deathCount = resultData.maxKill = resultData.killTotal = 0;
        resultData.goldAmount = 0;
        resultData.playTime = 0;
        Saved::Set(Saved::kDeathCount, 0);
        Saved::Set(Saved::kMaxKill, 0);
        Saved::Set(Saved::kKillTotal, 0);
        Saved::Set(Saved::kGoldAmount, 0);
        Saved::Set(Saved::kPlayTime, 0);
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
    } else {
        if (isEndlessMode) bonfireUpdateCount = bonfireMaxCount = Random::Range(kResumedBonfireMin, kResumedBonfireMax);
        score = Saved::Get(Saved::kCurScore, score);
        View::SetText(labelScore, std::to_string(score));
        MonsterLevel = Saved::Get(Saved::kMonLv, MonsterLevel);
        coinAmount = Saved::Get(Saved::kGold, coinAmount);
        if (hero) hero->LoadData();
    }
    highScore = Saved::Get(Saved::kHighScore, highScore);
}

void GameManager::Autosave() {
    if (coinAmount != prevGold && gameState != GameState::GAMEOVER && gameState != GameState::BREAKTIME) {
        SaveGold();
        SaveAcquiredGold();
        prevGold = coinAmount;
    }
    if (score != prevScore && gameState != GameState::SHOP && gameState != GameState::GAMEOVER &&
        gameState != GameState::BREAKTIME) {
        SaveScore();
        prevScore = score;
    }
    Saved::Set(Saved::kPlayTime, resultData.playTime);
    Saved::Set(Saved::kHighScore, highScore);
    if (gameState != GameState::GAMEOVER) Saved::Set(Saved::kDistance, varDistance);
}

void GameManager::SaveGold() { Saved::Set(Saved::kGold, coinAmount); }
void GameManager::SaveAcquiredGold() { Saved::Set(Saved::kGoldAmount, resultData.goldAmount); }
void GameManager::SaveScore() { Saved::Set(Saved::kCurScore, score); }

// --- Gold, gems, deaths ---

void GameManager::AddGold(int64_t amount) {
    coinAmount += amount;
    View::SetText(coinLabel, GoldText(coinAmount));
}

bool GameManager::SpendGem(int32_t amount) {
    CharacterManager* hero = CharacterManager::instance;
    if (!hero || hero->GetGem() < amount) {
        DisplayError(Text::Get("NoGem"), 1.f);
        return false;
    }
    hero->AddGem(-amount);
    return true;
}

void GameManager::AddDeath() {
    ++resultData.deathCount;
    Saved::Set(Saved::kDeathCount, resultData.deathCount);
    Achievement::DeathCounted(resultData.deathCount);
}

void GameManager::GameOverSetData() {
    gameState = GameState::GAMEOVER;
    if (objGameover) objGameover->SetActive(true);
    ActiveTutorialTipShop();
}

void GameManager::DisplayError(std::string_view text, float seconds) {
    PickupMessage({}, text, 0, seconds);
    // The road's message is under the shop panel; the open shop repeats it where the player looks.
    if (objShop && objShop->activeSelf()) shop->ShowNotice(text, seconds);
}

std::string GameManager::PickupDialogue() { return Text::Get(fmt::format("Dialogue{}", Random::Range(1, 32))); }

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
