/*
 * Runs the ending as a chain of timers: Jump starts the hearts and schedules EndGame, which stops
 * them, shows the ending object and then enables touch on it.
 */
#include "play/princess_manager.h"

#include "field/view_seam.h"
#include "platform/core/game_object.h"
#include "play/game_manager.h"

namespace wk {

namespace {
constexpr float kHeartEvery = 1.4f;
constexpr float kJumpSeconds = 5.f;
constexpr float kTouchDelay = 1.f;
}  // namespace

void PrincessManager::Update() {
    // The picture flipping pauses while the jump clip plays.
    if (!View::IsPlaying(&gameObject(), kJumpClip)) aniTexture.Step(gameObject());
}

void PrincessManager::Jump() {
    View::PlayAnimation(&gameObject(), kJumpClip);
    PlayHeart1();
    // With the immediate one, hearts start at 0, 1.4, 2.8 and 4.2 s, before EndGame at 5 s.
    InvokeRepeating("PlayHeart1", kHeartEvery, kHeartEvery, [this] { PlayHeart1(); });
    Invoke("EndGame", kJumpSeconds, [this] { EndGame(); });
}

void PrincessManager::PlayHeart1() {
    if (!objHeart1) return;
    objHeart1->SetActive(true);
    View::PlayAnimation(objHeart1, kHeartClip);
}

void PrincessManager::DisableHeart() {
    if (objHeart1) objHeart1->SetActive(false);
}

void PrincessManager::EndGame() {
    // Must match the name given to InvokeRepeating.
    CancelInvoke("PlayHeart1");
    if (!game || !game->objEnding) return;
    game->objEnding->SetActive(true);
    View::PlayAnimation(game->objEnding, GameManager::kEndingClip);
    GameManager* run = game;
    Invoke("EnableEndingTouch", kTouchDelay, [run] { run->EnableEndingTouch(); });
}

}  // namespace wk
