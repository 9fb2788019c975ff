// The Story boss and the end of a run: the boss call, the ending's timed steps with the artifact award and the
// resets, the good and the bad ending, and the taps through the result screen and the credits to the menu.
#include <fmt/format.h>

#include "combat/character_manager.h"
#include "combat/monster_manager.h"
#include "data/saved_state_catalogue.h"
#include "field/achievement_seam.h"
#include "field/road_object.h"
#include "field/sound_seam.h"
#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "play/game_manager.h"
#include "play/princess_manager.h"

namespace wk {

namespace {
constexpr int32_t kBossLevel = 30;
constexpr size_t kBossRow = 29;
constexpr Vector3 kBossCallAt{500.f, -90.f, -2.f};
constexpr float kBossTurn = -180.f;
constexpr float kNoticeSeconds = 3.f;
constexpr float kBossEffectSeconds = 1.1f;
constexpr float kBossShakeIntensity = 0.2f, kBossShakeDecay = 0.005f;
constexpr float kEndingScreenDelay = 8.f;
constexpr float kEndingTouchDelay = 1.f;
constexpr int32_t kStoryArtifacts = 10;
// One hint in seven keeps the scene's own line.
constexpr int kHintCount = 7;
constexpr std::string_view kMenuScene = "MenuScene";
constexpr std::string_view kKnightEndingPicture = "texture/character/Knight M_1";
constexpr std::string_view kSorceressEndingPicture = "texture/character/Sorcerer_1";

}  // namespace

// --- The boss ---

void GameManager::CheckReadyBoss() {
    if (isEndlessMode || MonsterLevel != kBossLevel) return;
    isBossReady = true;
    if (isBossCallOffered || isBossStage) return;
    isBossCallOffered = true;
    ReadyCallBoss();
}

void GameManager::ReadyCallBoss() {
    Show(objBossButton, true);
    PickupMessage(kNoticeAt, Text::Get("End1"), 0, kNoticeSeconds);
    Invoke("SecondMessage", kNoticeSeconds, [this] { SecondMessage(); });
}

void GameManager::SecondMessage() { PickupMessage(kNoticeAt, Text::Get("End2"), 0, kNoticeSeconds); }

void GameManager::ClickCallBoss() {
    // One boss per run: a second would bring a second ending.
    if (isBossStage || !monsterPool || monsterArray.size() <= kBossRow) return;
    isBossStage = true;
    Show(objBossButton, false);
    GameObject* boss = monsterPool->pop();
    boss->transform().SetLocalPosition(kBossCallAt);
    Vector3 angles = boss->transform().localEulerAngles();
    angles.z = kBossTurn;
    boss->transform().SetLocalEulerAngles(angles);
    if (auto* body = boss->GetComponent<Rigidbody>()) body->SetVelocity({});
    if (auto* m = boss->GetComponent<MonsterManager>()) {
        m->SetData(monsterArray[kBossRow], MonsterManager::kNormal);
        m->UpdateSpeed();
    }
    boss->transform().SetLocalScale(DoubleSize);
    boss->SetActive(true);
    if (auto* m = boss->GetComponent<MonsterManager>()) m->UpdateHpBar();
    PlayEffect("FX_Heal", *boss, kBossEffectSeconds);
    AnnounceBoss();
}

void GameManager::AnnounceBoss() {
    // However the boss came, there is nothing left to call: the offer and its second notice go.
    Show(objBossButton, false);
    CancelInvoke("SecondMessage");
    Show(objWarning, true);
    Sound::PlayEffect("sfx_se_boss_appearance_effect_01");
    Sound::PlayMusic("sfx_bgm_stage_boss_01");
    Shake(kBossShakeIntensity, kBossShakeDecay);
}

bool GameManager::BossOnScreen() const {
    if (!stagePool) return false;
    for (int i = 0; i < stagePool->childCount(); ++i) {
        const GameObject& o = stagePool->GetChild(i).gameObject();
        const auto* m = o.activeSelf() ? o.GetComponent<MonsterManager>() : nullptr;
        if (m && m->mon_name == MonsterManager::kBossName && o.transform().localPosition().x < RoadObject::kViewRightX)
            return true;
    }
    return false;
}

void GameManager::CheckBossWarning() {
    // The warning heralds the boss; once the player sees it on the road, the warning goes and the hero has a
    // word for it (the boss call's notices have gone by then).
    if (!isBossStage || !Showing(objWarning) || !BossOnScreen()) return;
    Show(objWarning, false);
    if (CharacterManager* hero = CharacterManager::instance) hero->ActiveDialogue();
}

// --- The ending ---

void GameManager::EndGame(float seconds) {
    // The boss ends the run once, however it died.
    if (isEndingStarted) return;
    isEndingStarted = true;
    Show(objWarning, false);
    Show(objBossButton, false);
    // The road stands for the ending: nothing more comes along, breaks or pays over its pictures.
    if (CharacterManager* hero = CharacterManager::instance) {
        hero->Stop();
        hero->CheckState();
    }
    SetScroll(false);
    Log::Info("the boss is dead: the ending begins in {} s", seconds);
    StartCoroutine(EndingSequence(seconds));
}

Task GameManager::EndingSequence(float seconds) {
    co_await WaitForSeconds{seconds};
    // The first four dragon kills each find a Story artifact.
    artifacts->AwardDragonArtifact();
    // From here on the next start is a new run, even if the game is closed during the ending.
    Saved::Set(Saved::kGameState, kNewRun);
    CancelInvoke("Autosave");
    EndingSetData();
    AddSaveKingdom();
    Sound::StopMusic();
    Sound::PlayEffect("sfx_bgm_stage_clear_01");
    co_await WaitForSeconds{kEndingScreenDelay};
    if (GetArtifactCount(kStoryArtifacts) >= kStoryArtifacts) isBadEnding = false;
    Log::Info("the {} ending", isBadEnding ? "bad" : "good");
    if (isBadEnding)
        ShowBadEnding();
    else
        ShowGoodEnding();
}

void GameManager::ShowBadEnding() {
    ShowEndingPart(false);
    Show(objEnding, true);
    View::PlayAnimation(objEnding, kEndingClip);
    Invoke("EnableEndingTouch", kEndingTouchDelay, [this] { EnableEndingTouch(); });
    const int n = Random::Range(1, kHintCount + 1);
    if (n != kHintCount && objBadEnding)
        if (Transform* label = objBadEnding->transform().Find("Label"))
            View::SetText(&label->gameObject(), Text::Get(fmt::format("Hint{}", n)));
    Show(objMainUI, false);
}

void GameManager::ShowGoodEnding() {
    ShowEndingPart(true);
    Show(objRealEnding, true);
    Show(objPrincess, true);
    Sound::PlayMusic("sfx_bgm_good_ending_01");
    Achievement::PrincessMet();
    Show(objMainUI, false);
    if (auto* princess = objPrincess ? objPrincess->GetComponent<PrincessManager>() : nullptr) princess->Jump();
}

void GameManager::ShowEndingPart(bool good) {
    Show(objBadEnding, !good);
    if (Transform* part = objEnding ? objEnding->transform().Find("GoodEnding") : nullptr)
        part->gameObject().SetActive(good);
    // The hero of the ending is the one who played.
    const std::string_view picture =
        selectedChar == CharacterManager::kSorceress ? kSorceressEndingPicture : kKnightEndingPicture;
    for (GameObject* screen : {objEnding, objRealEnding})
        for (std::string_view path : {"BadEnding/Hero", "GoodEnding/Champion", "Champion"})
            if (Transform* hero = screen ? screen->transform().Find(path) : nullptr)
                View::SetMainTexture(&hero->gameObject(), picture);
}

void GameManager::OnClick() {
    if (Showing(objEnding) && isCanEndingTouch) {
        Show(objEnding, false);
        Show(objRealEnding, false);
        Show(objResult, true);
        UpdateResult();
    } else if (Showing(objResult)) {
        Show(objResult, false);
        Show(objCredit, true);
    } else if (Showing(objCredit)) {
        gameObject().scene().LoadScene(kMenuScene);
    }
}

// --- Story artifacts ---

int32_t GameManager::GetArtifactCount(int32_t count) const {
    const std::string owned = Saved::Get(Saved::kArtifact, Saved::kArtifact.fallback);
    int32_t n = 0;
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(owned.size()); ++i)
        n += owned[static_cast<size_t>(i)] == '1';
    return n;
}

}  // namespace wk
