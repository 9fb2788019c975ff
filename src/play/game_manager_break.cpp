// Interruptions of the walk and the ways out of a run: retry and the menu from the game-over panel, the rest
// at a bonfire and its end, the angel, and what decorations and chests ask of the run.
#include <fmt/format.h>

#include "combat/character_manager.h"
#include "data/saved_state_catalogue.h"
#include "field/achievement_seam.h"
#include "field/coin_manager.h"
#include "field/sound_seam.h"
#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "play/angel_manager.h"
#include "play/game_manager.h"
#include "play/gold_text.h"
#include "play/main_scene.h"

namespace wk {

namespace {
// What a label shows, read in place: the results panel copies it without a text of its own.
std::string_view ShownText(GameObject* label) {
    const ViewState* state = View::Of(label);
    return state ? std::string_view(state->text) : std::string_view();
}

constexpr std::string_view kMenuScene = "MenuScene";
constexpr int32_t kFullHeal = 100;
constexpr float kChainWindow = 0.5f;
// The hero's fall plays at half speed for this long before the panel has slid in.
constexpr float kDeathSlowSeconds = 0.8f;

// The gold of the coins thrown and not yet at the purse: each is credited, and saved, when it arrives.
int64_t GoldOnItsWay(const Transform* loot) {
    int64_t gold = 0;
    if (!loot) return gold;
    for (int i = 0; i < loot->childCount(); ++i)
        if (const auto* coin = loot->GetChild(i).gameObject().GetComponent<CoinManager>(); coin && coin->IsOwed())
            gold += coin->coinAmount;
    return gold;
}
}  // namespace

// --- Leaving a run ---

void GameManager::Retry() {
    if (View::IsPlaying(objGameover, kPanelOpenClip)) return;
    if (isEndlessMode) {
        Saved::Set(Saved::kGameState, kNewRun);
    } else {
        score = 0;
        SaveScore();
    }
    // The retried run starts at full health.
    if (CharacterManager* hero = Hero()) Saved::Set(Saved::kCurHp, hero->GetHPMax());
    // The rain plays on the sound manager's own source, which outlives the scene: the new run picks its weather.
    Sound::StopAmbient();
    gameObject().scene().LoadScene(kMainSceneName);
}

void GameManager::GotoMainMenu() {
    if (gameState == GameState::SHOP || View::IsPlaying(objGameover, kPanelOpenClip) ||
        View::IsPlaying(objBreaktime, kPanelOpenClip))
        return;
    // The run under way stays resumable.
    Autosave();
    DisablePause();
    Sound::StopAmbient();
    gameObject().scene().LoadScene(kMenuScene);
}

// --- Break time ---

void GameManager::ActiveBreakTime() {
    if (CharacterManager* hero = Hero()) {
        hero->Stop();
        hero->CheckState();
    }
    SetScroll(false);
    gameState = GameState::BREAKTIME;
    Show(objBreaktime, true);
    View::PlayAnimation(objBreaktime, kPanelOpenClip);
    if (CharacterManager* hero = Hero()) {
        hero->HealHP(kFullHeal);
        hero->HealMana(kFullHeal);
    }
    Sound::PlayMusic("sfx_bgm_breaktime");
    Log::Info("the hero rests at a bonfire");
}

void GameManager::Keepon() {
    if (gameState == GameState::SHOP || View::IsPlaying(objBreaktime, kPanelOpenClip)) return;
    Show(objBreaktime, false);
    gameState = GameState::PLAY;
    if (CharacterManager* hero = Hero()) hero->OnPressGo();
    Sound::PlayMusic("sfx_bgm_stage_01");
}

// --- The angel ---

void GameManager::ActiveAngel() {
    if (!objAngel) return;
    Show(objAngel, true);
    const auto flight = AngelManager::kFlights[static_cast<size_t>(Random::Range(0, 4))];
    View::PlayAnimation(objAngel, flight);
}

// --- What decorations and chests ask of the run ---

int32_t GameManager::LevelDropMoney() const {
    const int32_t row = MonsterLevel - 1;
    if (row < 0 || row >= static_cast<int32_t>(monsterArray.size())) return 0;
    return monsterArray[static_cast<size_t>(row)].drop_money;
}

int32_t GameManager::GetDecoDropRate() {
    const float now = Time::time();
    countDecoDrop = now - timeDrop < kChainWindow ? countDecoDrop + 1 : 1;
    timeDrop = now;
    return countDecoDrop;
}

int32_t GameManager::HeroKeys() const { return Hero() ? Hero()->GetKey() : 0; }

void GameManager::SpendKey() {
    if (CharacterManager* hero = Hero()) hero->AddKey(-1);
}

void GameManager::AddPassTreasure() { Achievement::ChestLeftRoad(); }

// --- Game over ---

void GameManager::PresentGameOver() {
    Show(objWarning, false);
    Show(objBossButton, false);
    TimeSlow(kDeathSlowSeconds);
    if (!objGameover) return;
    const std::string kills = std::to_string(resultData.killTotal);
    // The purse as the save will hold it, the coins still flying to it included.
    const std::string gold = GoldText(coinAmount + GoldOnItsWay(objectPool));
    const std::pair<std::string_view, std::string_view> stats[] = {
        {"Stats/Distance/Label", ShownText(objDistance)},
        {"Stats/Kills/Label", kills},
        {"Stats/Gold/Label", gold},
    };
    for (const auto& [path, value] : stats)
        if (Transform* label = objGameover->transform().Find(path)) View::SetText(&label->gameObject(), value);
}

}  // namespace wk
