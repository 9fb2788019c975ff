// Creation, start-up, the per-frame and per-physics-step work, the state machine, time slow and shake.
#include "play/game_manager.h"

#include "combat/character_manager.h"
#include "data/saved_state_catalogue.h"
#include "field/comfort.h"
#include "field/land_manager.h"
#include "field/sound_seam.h"
#include "field/view_seam.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace wk {

GameManager* GameManager::instance = nullptr;

namespace {
constexpr int32_t kEndlessMaxLevel = 63;
constexpr int32_t kEndlessStartLevel = 31;
constexpr float kAutosaveSeconds = 2.f;
constexpr float kSlowTimeScale = 0.5f;
// Room for a strike's targets and for everything active on the stage, well past a crowded road.
constexpr size_t kTargetRoom = 64;
constexpr size_t kStageRoom = 512;

bool PrimaryPointerWentDown() {
    for (const Touch& touch : Input::touches())
        if (touch.fingerId == 0 && touch.phase == TouchPhase::Began) return true;
    return false;
}
}  // namespace

void GameManager::Awake() {
    instance = this;
    objList.reserve(kTargetRoom);
    stageObjects.reserve(kStageRoom);
    CreatePools();
    // Shown first mid-run: their view states are made with the scene rather than in that frame.
    for (GameObject* shownLater : {objAngel, hitLabel, killLabel, objGameover})
        if (shownLater) View::Prepare(*shownLater);
    Device::KeepScreenAwake(true);
    if (Camera* cam = Camera::main()) mainCameraTransform = &cam->transform();
    MonsterLevel = 1;
    coinAmount = 0;
    score = 0;
    highScore = 0;
    selectedChar = Saved::Get(Saved::kSelectCharacter, CharacterManager::kKnight);
    // Only the Sorceress fires.
    if (selectedChar == CharacterManager::kKnight) Show(objFireballButton, false);
}

void GameManager::OnDestroy() {
    LeaveRun();
    if (instance == this) instance = nullptr;
}

void GameManager::Start() {
    LoadMode();
    SetLanguage();
    SetDataMode();
    LoadOption();
    if (!ParseTables()) return;
    LoadPlayPictures();
    LoadArtifact();
    LoadTutorial();
    LoadData();
    runLoaded = true;
    RefreshShop();
    if (GameObject* land = gameObject().scene().Find("LandManager"))
        if (auto* lm = land->GetComponent<LandManager>()) updateUnit = lm->GetSpeed();
    // The scene places the buttons as layout one has them: that is where the four slots are.
    ReadSlotsFromButtons(true);
    if (optionButton == 1)
        TypeOne();
    else
        TypeTwo();
    Sound::PlayMusic(isEndlessMode ? "sfx_bgm_endless_01" : "sfx_bgm_stage_01");
    if (isEndlessMode && objGameover)
        if (Transform* shopButton = objGameover->transform().Find("ShopButton"))
            shopButton->gameObject().SetActive(false);
    PickupMap();
    AddGold(0);
    timeDrop = Time::time();
    if (!mainCameraTransform)
        if (Camera* cam = Camera::main()) mainCameraTransform = &cam->transform();
    if (mainCameraTransform) originPosition = mainCameraTransform->localPosition();
    if (isLevelupMode) Show(objMonsterTab, false);
    SaveGold();
    SaveAcquiredGold();
    SaveScore();
    Autosave();
    InvokeRepeating("Autosave", kAutosaveSeconds, kAutosaveSeconds, [this] { Autosave(); });
    // A first run opens on the start tutorial, before the hero walks; later runs open on a word from the hero,
    // and on where the worn artifacts tell what they do.
    if (CharacterManager* hero = CharacterManager::instance) {
        hero->ActiveTutorialStart();
        hero->ActiveDialogue();
    }
    if (WearsArtifact()) ActiveTutorialTipTooltip();
}

void GameManager::Update() {
    if (gameState != GameState::PAUSE) resultData.playTime += Time::deltaTime();

    if (isTimeSlow) {
        timeTerm -= Time::deltaTime();
        if (timeTerm < 0) {
            timeTerm = 0;
            isTimeSlow = false;
            Time::SetTimeScale(1);
        }
    }

    if (mainCameraTransform) {
        if (shake_intensity > 0) {
            mainCameraTransform->SetLocalPosition(originPosition + Random::insideUnitSphere() * shake_intensity);
            shake_intensity -= shake_decay;
        } else {
            mainCameraTransform->SetLocalPosition(originPosition);
        }
    }

    CheckTutorialViral();
    CheckShopTutorials();
    CheckBossWarning();
    if (PrimaryPointerWentDown() && Showing(objTipTooltip)) Show(objTipTooltip, false);
    if (Input::backKeyDown() && OnBackKey()) return;
    CheckPlayKeys();
    CheckDeveloperKeys();
    // The hero also stops and walks without the button (death, break time): its caption follows.
    RefreshGoButton();
}

void GameManager::FixedUpdate() {
    if (!bScroll) return;
    PickupDeco();
    PickupMonster();
    CheckReadyBoss();
    PickupBonfire();
    DistanceProceed(updateUnit);
}

// --- Modes ---

void GameManager::LoadMode() {
    isEndlessMode = Saved::Get(Saved::kGameMode, "") == GameManager::kEndlessMode;
    isEliteMode = isEndlessMode;
}

void GameManager::SetDataMode() {
    if (!isEndlessMode) return;
    MonsterMaxLevel = kEndlessMaxLevel;
    MonsterLevel = kEndlessStartLevel;
    Show(objDistance, true);
    varDistance = Saved::Get(Saved::kDistance, 0.f);
    DistanceProceed(0);
}

// --- State machine ---

void GameManager::ActivePause() {
    if (gameState == GameState::SHOP || gameState == GameState::GAMEOVER || gameState == GameState::BREAKTIME) return;
    Show(objPause, true);
    gameState = GameState::PAUSE;
    Time::SetTimeScale(0);
}

void GameManager::DisablePause() {
    Show(objPause, false);
    gameState = GameState::PLAY;
    Time::SetTimeScale(1);
}

bool GameManager::IsOptionOpen() const { return optionsWindow ? optionsWindow->IsOpend() : Showing(objOptionWindow); }

void GameManager::OpenOption() {
    if (gameState != GameState::PLAY && gameState != GameState::GETARTIFACT) return;
    Show(objMainUI, false);
    if (optionsWindow)
        optionsWindow->OpenOption();
    else
        Show(objOptionWindow, true);
    gameState = GameState::PAUSE;
    Time::SetTimeScale(0);
}

void GameManager::CloseOption() {
    if (optionsWindow)
        optionsWindow->CloseOption();
    else
        Show(objOptionWindow, false);
    Show(objMainUI, true);
    if (Showing(objPause)) Show(objPause, false);
    gameState = GameState::PLAY;
    Time::SetTimeScale(1);
}

void GameManager::OpenShop() { OpenShopOn(ShopView::AsItWas); }

void GameManager::OpenShopOn(ShopView view) {
    if (gameState == GameState::GETARTIFACT) return;
    if (View::IsPlaying(objGameover, kPanelOpenClip) || View::IsPlaying(objBreaktime, kPanelOpenClip)) return;
    // Reopening an open shop keeps the state it was first opened from.
    if (gameState != GameState::SHOP) shopOpenedFrom_ = gameState;
    Show(objShop, true);
    gameState = GameState::SHOP;
    // Shopping in the middle of a walk stops the run as the pause panel does: nothing fights the hero behind
    // the shop. From the game-over and break-time panels the road already stands.
    if (!ShopReturnsToPanel()) {
        Time::SetTimeScale(0);
        // What is still flying to the purse is the player's to spend, and would hang over the shop.
        SettleLoot();
    }
    // Prices turn red or white for what the purse holds now.
    RefreshShop();
    if (view == ShopView::BestBuy) {
        shop->ShowItemTabOnBestBuy();
        return;
    }
    // The first shop opens on the hero, with a word on the attributes.
    const bool explain = tutorialTipAbility == 0;
    if (view == ShopView::Hero || explain) shop->ShowHeroTab();
    if (explain) ActiveTutorialTipAbility();
}

void GameManager::CloseShop() {
    Show(objShop, false);
    isChangedGrade = false;
    if (Showing(objPause)) Show(objPause, false);
    // Only the game-over and break-time panels lead back to their own state; a shop opened during play
    // returns to play with time running.
    if (ShopReturnsToPanel()) {
        gameState = isEndlessMode ? GameState::BREAKTIME : GameState::GAMEOVER;
    } else {
        gameState = GameState::PLAY;
        if (Time::timeScale() == 0) Time::SetTimeScale(1);
    }
    shopOpenedFrom_ = GameState::PLAY;
}

bool GameManager::WearsArtifact() const {
    for (const IntKey& slot : Saved::kCharArtifactSlots)
        if (Saved::Get(slot, 0) != 0) return true;
    return false;
}

bool GameManager::ShopReturnsToPanel() const {
    return shopOpenedFrom_ == GameState::GAMEOVER || shopOpenedFrom_ == GameState::BREAKTIME;
}

void GameManager::OpenMainMenuDialog() {
    // Asked again while it shows, the dialog keeps what it was first opened over.
    if (!Showing(objGotoMenu)) menuOpenedFrom_ = gameState;
    Show(objGotoMenu, true);
}

void GameManager::CancelMainMenu() {
    if (!Showing(objGotoMenu)) return;
    Show(objGotoMenu, false);
    // No: back to what the dialog was opened over. The dialog never touched time, so a pause stays a pause.
    gameState = menuOpenedFrom_;
}

// --- Time slow, shake, vibration ---

void GameManager::TimeSlow(float seconds) {
    if (timeTerm > seconds) return;
    isTimeSlow = true;
    Time::SetTimeScale(kSlowTimeScale);
    timeTerm = seconds;
}

void GameManager::Shake(float intensity, float decay) {
    if (Comfort::Calm()) return;
    shake_intensity = intensity;
    shake_decay = decay;
}

void GameManager::Vibrate() {
    if (optionVibrate == 1) Device::Vibrate();
}

void GameManager::Quit() {
    if (Engine* engine = Engine::Current()) engine->RequestQuit();
}

}  // namespace wk
